// PNG writing for the tools' pictures.
#include "tools/artgen/preview_png.h"

#include <png.h>

#include <cstring>

namespace preview {

// Checks the size, channel count and buffer length before libpng sees them, then writes the file
// in a single call.
bool WritePng(const std::string& path, int width, int height, int channels,
              const std::vector<uint8_t>& pixels, std::string* error) {
  if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) ||
      pixels.size() < static_cast<size_t>(width) * height * channels) {
    *error = "no picture to write to " + path;
    return false;
  }
  png_image image;
  // libpng expects the structure zeroed before its version and format are set.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // A row stride of 0 means tightly packed rows.
  if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr)) {
    *error = "cannot write " + path + ": " + image.message;
    // Comes after the message is copied out of image.
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace preview
