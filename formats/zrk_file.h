// Sprite packs as whole files: read and checked through ParseZrk, and written
// in the one layout the game's packs are made in. Used by the tools.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/zrk.h"

enum class ZrkFileRead {
  Ok,
  Unreadable,  // not a regular file, larger than kZrkLargestFile, or a failed read
  Damaged,     // read whole, but not a sprite pack
};

// Reads the whole file into *bytes as the game's loader does (regular files only,
// opened without waiting, at most kZrkLargestFile bytes) and walks it into *pack.
// Anything but Ok comes with the reason in *error, as a phrase.
ZrkFileRead ReadZrkFile(const std::string& path, std::vector<uint8_t>* bytes, ZRK_PACK* pack,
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

// Writes `bytes` as a new file renamed onto `path` (host::NewFile), so a failed
// write never leaves half a pack and a link at `path` is replaced, not followed.
// A pack larger than kZrkLargestFile, which the game would refuse, is not written.
// False with the reason in *error.
bool WriteZrkFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);
