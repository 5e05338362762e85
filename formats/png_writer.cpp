// PNG output through libpng's simplified writer into a file opened here, so
// that every write error, up to the file's close, fails the picture.
#include "formats/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace host {

namespace {

bool Describable(const PNG_PICTURE& picture) {
  if (!picture.Pixels || picture.Width <= 0 || picture.Height <= 0) return false;
  return picture.Kind != PngPixels::Indexed ||
         (picture.Palette && picture.PaletteEntries >= 1 && picture.PaletteEntries <= 256);
}

png_uint_32 Format(PngPixels kind) {
  switch (kind) {
    case PngPixels::Rgba:
      return PNG_FORMAT_RGBA;
    case PngPixels::Indexed:
      return PNG_FORMAT_RGB_COLORMAP;
    case PngPixels::Rgb:
      break;
  }
  return PNG_FORMAT_RGB;
}

}  // namespace

bool WritePng(std::FILE* file, const PNG_PICTURE& picture, std::string* error) {
  if (!Describable(picture)) {
    *error = "no picture to write";
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.Width);
  image.height = static_cast<png_uint_32>(picture.Height);
  image.format = Format(picture.Kind);
  const void* colormap = nullptr;
  if (picture.Kind == PngPixels::Indexed) {
    image.colormap_entries = static_cast<png_uint_32>(picture.PaletteEntries);
    colormap = picture.Palette;
  }
  errno = 0;
  bool written = png_image_write_to_stdio(&image, file, 0, picture.Pixels, 0, colormap) != 0;
  std::string reason = written ? "" : image.message;
  int failure = written ? 0 : errno;  // a write that failed inside the encoder
  if (!written) png_image_free(&image);
  if (std::fflush(file) != 0 || std::ferror(file)) {
    written = false;
    if (failure == 0) failure = errno;
  }
  if (!written) *error = failure != 0 ? std::strerror(failure) : reason;
  return written;
}

bool WritePng(const std::string& path, const PNG_PICTURE& picture, std::string* error) {
  if (!Describable(picture)) {
    *error = "no picture to write";
    return false;
  }
  // Opened here rather than by libpng, which removes the file it failed to
  // write, whatever the path names (a device such as /dev/full among them).
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    *error = std::strerror(errno);
    return false;
  }
  bool written = WritePng(file, picture, error);
  if (std::fclose(file) != 0 && written) {
    *error = std::strerror(errno);
    written = false;
  }
  return written;
}

}  // namespace host
