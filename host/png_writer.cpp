// PNG output through libpng's simplified writer: the surface is expanded
// through its colour table into RGB rows first, and every write error, up to
// the file's close, fails the picture.
#include "host/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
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
  // Opened here rather than by libpng, which removes the file it failed to
  // write, whatever the path names (a device such as /dev/full among them).
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    *error = std::strerror(errno);
    return false;
  }
  errno = 0;
  bool written = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
  std::string reason = written ? "" : image.message;
  int failure = written ? 0 : errno;  // a write that failed inside the encoder
  if (!written) png_image_free(&image);
  if (std::fflush(file) != 0 || std::ferror(file)) {
    written = false;
    if (failure == 0) failure = errno;
  }
  if (std::fclose(file) != 0) {
    written = false;
    if (failure == 0) failure = errno;
  }
  if (!written) *error = failure != 0 ? std::strerror(failure) : reason;
  return written;
}

}  // namespace host
