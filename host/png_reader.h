// Reading PNG files: palette indices with their palette kept exactly as
// stored (the pack tool), or plain red, green, blue rows (the tests' pictures).
// The one PNG reader of the tools and tests; host/png_writer.h writes them.
#pragma once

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

// Reads a palette-based PNG of any bit depth, no wider or taller than
// `largestSide`. Any other kind of PNG, or a file that is not a PNG, gives
// false with the reason in *error.
bool ReadIndexedPng(const std::string& path, int largestSide, INDEXED_IMAGE* image,
                    std::string* error);

// Reads any PNG as red, green, blue rows (an alpha channel is dropped).
bool ReadRgbPng(const std::string& path, RGB_IMAGE* image, std::string* error);

}  // namespace host
