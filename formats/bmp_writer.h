// Writing bitmap files of the two kinds the tools make: 4-bit with a colour
// table (the About box banner) and 32-bit with alpha (the window icon). The
// game's own 8-bit reader is formats/bmp.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BMP_COLOR {
  uint8_t Red, Green, Blue;
};

// A 4-bit picture: `pixels` holds one colour number 0..15 per pixel, rows
// top-down; `palette` its 16 colours. Stored uncompressed, rows bottom-up.
bool WriteBmp4(const std::string& path, int width, int height, const std::vector<uint8_t>& pixels,
               const std::vector<BMP_COLOR>& palette, std::string* error);

// A 32-bit picture with an alpha channel: `rgba` holds four bytes per pixel
// (red, green, blue, alpha), rows top-down. Stored with a version 4 header
// that names the channel masks, so loaders keep the alpha.
bool WriteBmp32(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                std::string* error);
