// Indexed PNG files read through libpng's simplified interface, asking for the
// file's own colour map so that palettes and indices pass through unchanged.
#include "tools/zrk/png_io.h"

#include <png.h>

#include <cstring>

#include "gfx/zrk.h"

namespace {

png_image NewImage() {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  return image;
}

}  // namespace

// Transparency in the file is not wanted here; asking for an alpha channel in
// the colour map keeps libpng from blending the colours of transparent entries.
bool ReadIndexedPng(const std::string& path, INDEXED_IMAGE* result, std::string* error) {
  png_image image = NewImage();
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    *error = image.message;
    png_image_free(&image);
    return false;
  }
  if (!(image.format & PNG_FORMAT_FLAG_COLORMAP)) {
    *error = "not an indexed-colour (palette) PNG";
    png_image_free(&image);
    return false;
  }
  if (image.width > png_uint_32(kZrkLargestSide) || image.height > png_uint_32(kZrkLargestSide)) {
    *error = "larger than " + std::to_string(kZrkLargestSide) + " pixels a side";
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA_COLORMAP;
  std::vector<uint8_t> rgba(256 * 4);
  result->Width = int(image.width);
  result->Height = int(image.height);
  result->Pixels.assign(size_t(image.width) * image.height, 0);
  if (!png_image_finish_read(&image, nullptr, result->Pixels.data(), int(image.width),
                             rgba.data())) {
    *error = image.message;
    png_image_free(&image);
    return false;
  }
  result->Palette.clear();
  for (png_uint_32 i = 0; i < image.colormap_entries && i < 256; ++i)
    result->Palette.insert(result->Palette.end(), &rgba[4 * i], &rgba[4 * i + 3]);
  return true;
}
