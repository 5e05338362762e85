// PNG output through libpng's simplified writer: the surface is expanded
// through its colour table into RGB rows first.
#include "host/png_writer.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/expand.h"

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
  std::vector<png_byte> rgb(width * 3 * static_cast<size_t>(view.Height));
  for (int y = 0; y < view.Height; ++y) {
    ExpandIndices(view.Pixels + static_cast<ptrdiff_t>(y) * view.Pitch, view.Pitch, view.Width, 1,
                  lookup, row.data(), view.Width);
    png_byte* out = &rgb[static_cast<size_t>(y) * width * 3];
    for (size_t x = 0; x < width; ++x) {
      out[3 * x] = static_cast<png_byte>(row[x] >> 16);
      out[3 * x + 1] = static_cast<png_byte>(row[x] >> 8);
      out[3 * x + 2] = static_cast<png_byte>(row[x]);
    }
  }

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(view.Width);
  image.height = static_cast<png_uint_32>(view.Height);
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
    *error = image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace host
