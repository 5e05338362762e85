// A plain PNG writer for the art generator's previews: 8-bit RGB, stored
// without compression so that it needs no library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace preview {

// `rgb` holds width * height * 3 bytes, rows top-down.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

}  // namespace preview
