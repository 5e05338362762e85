// Writing pictures as PNG files: true-colour rows, with or without alpha, or
// palette indices with their palette. The one PNG writer of the game and tools.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace host {

// What one pixel of a PNG_PICTURE is.
enum class PngPixels { Rgb, Rgba, Indexed };

struct PNG_PICTURE {
  int Width = 0;
  int Height = 0;
  PngPixels Kind = PngPixels::Rgb;
  const uint8_t* Pixels = nullptr;   // rows top-down, no padding: 3, 4 or 1 bytes a pixel
  const uint8_t* Palette = nullptr;  // Indexed: red, green, blue per entry
  int PaletteEntries = 0;            // Indexed: 1 to 256, covering every index used
};

// Writes `picture` to `path`. On failure returns false with the reason in
// *error; a write that fails at any point up to the file's close fails it.
bool WritePng(const std::string& path, const PNG_PICTURE& picture, std::string* error);

// Writes `picture` into the open `file` and flushes it, leaving it open (to be
// closed, or committed as a host::NewFile, by the caller). False with the reason.
bool WritePng(std::FILE* file, const PNG_PICTURE& picture, std::string* error);

}  // namespace host
