// Indexed-colour PNG files as the pack tool reads them: one palette index per
// pixel and the palette as red, green, blue triples, both kept exactly as stored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct INDEXED_IMAGE {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;   // Width * Height indices, top row first, no padding
  std::vector<uint8_t> Palette;  // red, green, blue per entry; 1 to 256 entries
};

// Reads a palette-based PNG of any bit depth. Any other kind of PNG, or a
// file that is not a PNG, gives false with the reason in *error.
bool ReadIndexedPng(const std::string& path, INDEXED_IMAGE* image, std::string* error);
