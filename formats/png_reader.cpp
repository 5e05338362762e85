// PNG files read through libpng's simplified interface. Indexed files are read
// with the file's own colour map, so that palettes and indices pass through
// unchanged.
#include "formats/png_reader.h"

#include <png.h>

#include <cstring>

namespace host {

namespace {

png_image NewImage() {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  return image;
}

// Ends a read that failed, with libpng's reason.
bool Failed(png_image* image, const std::string& reason, std::string* error) {
  *error = reason;
  png_image_free(image);
  return false;
}

}  // namespace

// Transparency in the file is not wanted here; asking for an alpha channel in
// the colour map keeps libpng from blending the colours of transparent entries.
bool DecodeIndexedPng(const std::vector<uint8_t>& file, int largestSide, INDEXED_IMAGE* result,
                      std::string* error) {
  png_image image = NewImage();
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
    return Failed(&image, image.message, error);
  if (!(image.format & PNG_FORMAT_FLAG_COLORMAP))
    return Failed(&image, "not an indexed-colour (palette) PNG", error);
  if (image.width > png_uint_32(largestSide) || image.height > png_uint_32(largestSide))
    return Failed(&image, "larger than " + std::to_string(largestSide) + " pixels a side", error);
  image.format = PNG_FORMAT_RGBA_COLORMAP;
  std::vector<uint8_t> rgba(256 * 4);
  result->Width = int(image.width);
  result->Height = int(image.height);
  result->Pixels.assign(size_t(image.width) * image.height, 0);
  if (!png_image_finish_read(&image, nullptr, result->Pixels.data(), int(image.width),
                             rgba.data())) {
    return Failed(&image, image.message, error);
  }
  result->Palette.clear();
  for (png_uint_32 i = 0; i < image.colormap_entries && i < 256; ++i)
    result->Palette.insert(result->Palette.end(), &rgba[4 * i], &rgba[4 * i + 3]);
  return true;
}

bool ReadRgbPng(const std::string& path, RGB_IMAGE* result, std::string* error) {
  png_image image = NewImage();
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    return Failed(&image, image.message, error);
  result->FileHasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGB;
  result->Width = int(image.width);
  result->Height = int(image.height);
  result->Pixels.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, result->Pixels.data(), 0, nullptr))
    return Failed(&image, image.message, error);
  return true;
}

}  // namespace host
