// Sprite-pack files as the tool reads and writes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/zrk.h"

// The whole file and its checked layout; false with the reason in *error.
bool ReadPackFile(const std::string& path, std::vector<uint8_t>* bytes, ZRK_PACK* pack,
                  std::string* error);

// One image to write: its title (at most 14 characters) and its pixels,
// Width * Height indices without padding.
struct PACK_IMAGE {
  std::string Title;
  int Width;
  int Height;
  const std::vector<uint8_t>* Pixels;
};

// A pack of 256 palette entries (blue, green, red from `rgb`, given as red,
// green, blue per entry and zero past its end), the version given, and the
// images with rows padded by zero bytes to a multiple of 4.
std::vector<uint8_t> PackFileBytes(const std::vector<uint8_t>& rgb,
                                   const std::vector<PACK_IMAGE>& images, uint16_t version);

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);
