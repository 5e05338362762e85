// PNG files of the tools' pictures (the art generator's previews and the
// desktop icons), written through libpng's simplified writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace preview {

// `pixels` holds width * height * channels bytes, rows top-down; channels is 3
// (RGB) or 4 (RGBA). On failure returns false with the reason in *error.
bool WritePng(const std::string& path, int width, int height, int channels,
              const std::vector<uint8_t>& pixels, std::string* error);

}  // namespace preview
