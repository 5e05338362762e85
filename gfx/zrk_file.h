// Sprite packs as whole files: read and checked through ParseZrk, and written
// in the one layout the game's packs are made in. Used by the tools.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/zrk.h"

// Reads the whole file into *bytes and walks it into *pack; false with the
// reason in *error when it cannot be read or is not a sprite pack.
bool ReadZrkFile(const std::string& path, std::vector<uint8_t>* bytes, ZRK_PACK* pack,
                 std::string* error);

// One image to write: its title and Width * Height palette indices, top row
// first, without padding.
struct ZRK_IMAGE {
  std::string Title;  // at most 14 characters are kept; callers refuse longer ones
  int Width;
  int Height;
  const uint8_t* Pixels;
};

// A pack of 256 palette entries (from `rgb`, given as red, green, blue per
// entry and black past its end; stored blue, green, red), the version given,
// and the images with rows padded by zero bytes to a multiple of 4.
std::vector<uint8_t> ZrkFileBytes(const std::vector<uint8_t>& rgb,
                                  const std::vector<ZRK_IMAGE>& images, uint16_t version);

// Writes `bytes` beside `path` first and renames them over it, so a failed
// write never leaves half a pack. False with the reason in *error.
bool WriteZrkFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);
