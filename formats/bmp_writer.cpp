// Bitmap file writing: the headers, the colour table and the bottom-up rows.
#include "formats/bmp_writer.h"

#include <cstdio>

namespace {

void Put16(std::vector<uint8_t>& out, unsigned v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The 14-byte file header, for a file of `size` bytes whose pixels start at `offset`.
void PutFileHeader(std::vector<uint8_t>& out, uint32_t size, uint32_t offset) {
  out.push_back('B');
  out.push_back('M');
  Put32(out, size);
  Put32(out, 0);
  Put32(out, offset);
}

void PutInfoHeader(std::vector<uint8_t>& out, uint32_t headerSize, int width, int height, int bits,
                   uint32_t compression, uint32_t imageSize, uint32_t colors) {
  Put32(out, headerSize);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));  // positive: rows bottom-up
  Put16(out, 1);
  Put16(out, static_cast<unsigned>(bits));
  Put32(out, compression);
  Put32(out, imageSize);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, colors);
  Put32(out, 0);
}

bool Save(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (file) ok = std::fclose(file) == 0 && ok;
  if (!ok) *error = "cannot write " + path;
  return ok;
}

}  // namespace

bool WriteBmp4(const std::string& path, int width, int height, const std::vector<uint8_t>& pixels,
               const std::vector<BMP_COLOR>& palette, std::string* error) {
  if (palette.size() != 16 || pixels.size() != static_cast<size_t>(width) * height) {
    *error = "a 4-bit bitmap needs 16 colours and one number per pixel: " + path;
    return false;
  }
  const uint32_t stride = ((static_cast<uint32_t>(width) * 4 + 31) / 32) * 4;
  const uint32_t offset = 14 + 40 + 16 * 4, imageSize = stride * height;
  std::vector<uint8_t> out;
  PutFileHeader(out, offset + imageSize, offset);
  PutInfoHeader(out, 40, width, height, 4, 0, imageSize, 16);
  for (const BMP_COLOR& c : palette) out.insert(out.end(), {c.Blue, c.Green, c.Red, 0});
  for (int y = height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < width; ++x) {
      uint8_t v = pixels[static_cast<size_t>(y) * width + x] & 15;
      row[x / 2] |= (x % 2 == 0) ? static_cast<uint8_t>(v << 4) : v;
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return Save(path, out, error);
}

bool WriteBmp32(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                std::string* error) {
  if (rgba.size() != static_cast<size_t>(width) * height * 4) {
    *error = "a 32-bit bitmap needs four bytes per pixel: " + path;
    return false;
  }
  const uint32_t headerSize = 108, offset = 14 + headerSize;
  const uint32_t imageSize = static_cast<uint32_t>(width) * height * 4;
  std::vector<uint8_t> out;
  PutFileHeader(out, offset + imageSize, offset);
  PutInfoHeader(out, headerSize, width, height, 32, 3, imageSize, 0);  // 3: channel masks follow
  Put32(out, 0x00FF0000);                                              // red
  Put32(out, 0x0000FF00);                                              // green
  Put32(out, 0x000000FF);                                              // blue
  Put32(out, 0xFF000000);                                              // alpha
  Put32(out, 0x73524742);                                              // colour space "sRGB"
  for (int i = 0; i < 12; ++i) Put32(out, 0);  // end points and gamma, unused with sRGB
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      out.insert(out.end(), {p[2], p[1], p[0], p[3]});
    }
  }
  return Save(path, out, error);
}
