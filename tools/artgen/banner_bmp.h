// Windows bitmap files for the About box banner and the window icon.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

// A 4-bit picture: `pixels` holds one colour number 0..15 per pixel, rows
// top-down; `palette` its 16 colours. Stored uncompressed, rows bottom-up.
bool WriteBmp4(const std::string& path, int width, int height, const std::vector<uint8_t>& pixels,
               const std::vector<Rgb>& palette, std::string* error);

// A 32-bit picture with an alpha channel: `rgba` holds four bytes per pixel
// (red, green, blue, alpha), rows top-down. Stored with a version 4 header
// that names the channel masks, so loaders keep the alpha.
bool WriteBmp32(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                std::string* error);
