// A surface expanded through its colour table into RGB rows, then written by
// the PNG writer.
#include "host/outputs/surface_png.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/expand.h"
#include "formats/png_writer.h"

namespace host {

bool WriteSurfacePng(const std::string& path, const SURFACE_VIEW& view, std::string* error) {
  if (!view.Pixels || !view.ColorTable || view.Width <= 0 || view.Height <= 0) {
    *error = "no picture to write";
    return false;
  }
  uint32_t lookup[256];
  BuildColorLookup(view.ColorTable, lookup);

  const size_t width = static_cast<size_t>(view.Width);
  std::vector<uint32_t> row(width);
  std::vector<uint8_t> rgb(width * 3 * static_cast<size_t>(view.Height));
  for (int y = 0; y < view.Height; ++y) {
    ExpandIndices(view.Pixels + static_cast<ptrdiff_t>(y) * view.Pitch, view.Pitch, view.Width, 1,
                  lookup, row.data(), view.Width);
    uint8_t* out = &rgb[static_cast<size_t>(y) * width * 3];
    for (size_t x = 0; x < width; ++x) {
      out[3 * x] = static_cast<uint8_t>(row[x] >> 16);
      out[3 * x + 1] = static_cast<uint8_t>(row[x] >> 8);
      out[3 * x + 2] = static_cast<uint8_t>(row[x]);
    }
  }
  PNG_PICTURE picture;
  picture.Width = view.Width;
  picture.Height = view.Height;
  picture.Pixels = rgb.data();
  return WritePng(path, picture, error);
}

}  // namespace host
