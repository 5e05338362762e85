// Writes sprite packs: one palette (the game's halftone one) and named 8-bit
// images, rows top-down and padded to a multiple of 4 bytes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/canvas.h"

// Titles are at most 14 characters. Returns false (with the reason in *error)
// when the file cannot be written.
bool WriteZrk(const std::string& path, const std::vector<std::pair<std::string, Canvas>>& images,
              std::string* error);
