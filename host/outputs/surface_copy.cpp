// Copying a surface row by row, or at once when its rows are packed.
#include "host/outputs/surface_copy.h"

#include <cstddef>
#include <cstring>

namespace host {

bool SurfaceCopy::Take(const SURFACE_VIEW& src) {
  if (!src.Pixels || !src.ColorTable || src.Width <= 0 || src.Height <= 0) return false;
  const size_t width = size_t(src.Width);
  Pixels.resize(width * size_t(src.Height));
  if (src.Pitch == src.Width) {
    std::memcpy(Pixels.data(), src.Pixels, Pixels.size());
  } else {
    for (int y = 0; y < src.Height; ++y) {
      std::memcpy(Pixels.data() + width * size_t(y), src.Pixels + ptrdiff_t(y) * src.Pitch, width);
    }
  }
  std::memcpy(Colors, src.ColorTable, sizeof Colors);
  Width = src.Width;
  Height = src.Height;
  return true;
}

}  // namespace host
