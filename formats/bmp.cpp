// Checking a bitmap file held in memory against the one kind the image reader
// is made for, with a phrase for every kind it refuses.
#include "formats/bmp.h"

#include <cstring>

namespace {

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

uint32_t U32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The fault of a header of the right shape that the reader cannot take, or
// an empty string.
std::string KindFault(const BITMAPINFOHEADER& h, uint32_t offBits) {
  if (h.biSize != sizeof(BITMAPINFOHEADER))
    return "its header is " + std::to_string(h.biSize) + " bytes; only 40-byte headers are read";
  if (h.biBitCount != 8)
    return "it has " + std::to_string(h.biBitCount) +
           " bits per pixel; only 8-bit bitmaps are read";
  if (h.biCompression != BI_RGB) return "it is compressed; only uncompressed bitmaps are read";
  if (h.biHeight < 0) return "it is stored top-down; only bottom-up bitmaps are read";
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biWidth > kBmpLargestSide ||
      h.biHeight > kBmpLargestSide)
    return "it has an impossible size of " + std::to_string(h.biWidth) + " x " +
           std::to_string(h.biHeight);
  if ((h.biClrUsed != 0 && h.biClrUsed != 256) || offBits != kBmpPixelOffset)
    return "its colour table is not the full 256 entries followed by the pixels";
  return std::string();
}

}  // namespace

BmpCheck CheckBmp(const uint8_t* data, size_t size, BITMAPINFOHEADER* header, std::string* fault) {
  *header = BITMAPINFOHEADER{};
  if (!data || size < 2 || U16(data) != 0x4D42) return BmpCheck::NotABitmap;
  if (size < kBmpColorTableOffset) {
    *fault = "the file ends inside its header";
    return BmpCheck::Unsupported;
  }
  std::memcpy(header, data + kBmpFileHeaderSize, sizeof *header);  // stored little-endian, as held
  *fault = KindFault(*header, U32(data + 10));
  if (!fault->empty()) return BmpCheck::Unsupported;
  size_t rows = size_t((header->biWidth + 3) & ~3) * size_t(header->biHeight);
  if (size < kBmpPixelOffset || size - kBmpPixelOffset < rows) {
    *fault = "the file ends before its last pixel row";
    return BmpCheck::Unsupported;
  }
  return BmpCheck::Readable;
}
