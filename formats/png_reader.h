// Reading PNG files: palette indices with their palette kept exactly as
// stored (the pack tool), or plain red, green, blue rows (the tests' pictures).
// The one PNG reader of the tools and tests; formats/png_writer.h writes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct INDEXED_IMAGE {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;   // Width * Height indices, top row first, no padding
  std::vector<uint8_t> Palette;  // red, green, blue per entry; 1 to 256 entries
};

struct RGB_IMAGE {
  int Width = 0;
  int Height = 0;
  bool FileHasAlpha = false;    // the file itself stores an alpha channel
  std::vector<uint8_t> Pixels;  // red, green, blue per pixel, top row first, no padding
};

// The largest PNG file the pack tool reads (through host::ReadDataFile): twice
// the largest pack, room for any picture a pack can hold.
constexpr size_t kLargestPngFile = size_t(128) << 20;

// Decodes the palette-based PNG of any bit depth whose bytes are `file`, no
// wider or taller than `largestSide`. Any other kind of PNG, or bytes that are
// not a PNG, give false with the reason in *error.
bool DecodeIndexedPng(const std::vector<uint8_t>& file, int largestSide, INDEXED_IMAGE* image,
                      std::string* error);

// Reads any PNG as red, green, blue rows (an alpha channel is dropped).
bool ReadRgbPng(const std::string& path, RGB_IMAGE* image, std::string* error);

}  // namespace host
