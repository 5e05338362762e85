// A copy of an 8-bit surface and its colour table, for when the surface goes
// on changing: the frame waiting to be drawn, a screenshot being written.
#pragma once

#include <cstdint>
#include <vector>

#include "host/gdi.h"

namespace host {

struct SurfaceCopy {
  std::vector<uint8_t> Pixels;  // Width x Height indices, rows packed
  RGBQUAD Colors[256] = {};
  int Width = 0;
  int Height = 0;

  // Copies `src`, reusing the storage it has. A view without a picture leaves
  // the copy as it was and returns false.
  bool Take(const SURFACE_VIEW& src);
  // The copy as a surface (empty pixels until something was taken).
  SURFACE_VIEW View() const { return {Pixels.data(), Width, Width, Height, Colors}; }
};

}  // namespace host
