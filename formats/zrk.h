// The sprite-pack (ZRK) format: a pack held in memory is walked once and every
// count and size it claims is checked against the bytes it really has, so no
// reader of a pack ever trusts a damaged file. Used by the loaders and the pack tool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kZrkFileHeaderSize = 8;        // count, palette size, version
constexpr size_t kZrkComponentHeaderSize = 27;  // title, width, height, pixel bytes
constexpr size_t kZrkTitleSize = 15;            // a title of at most 14 characters and its zero
constexpr int kZrkLargestSide = 16384;          // no picture of the game comes near it
constexpr int kZrkMostPalEntries = 256;         // the most an 8-bit image can use
// The largest pack file the game and the pack tool read or the tool writes: fifty
// times the game's largest pack (the scenes, about 1.3 MB).
constexpr size_t kZrkLargestFile = size_t(64) << 20;

// Where one component lies in the pack.
struct ZRK_COMPONENT {
  std::string Title;  // the bytes before the first zero, at most 15 of them
  int32_t Width;
  int32_t Height;
  uint32_t SizeImage;  // pixel bytes, at least RowBytes(Width) * Height
  size_t PixelOffset;  // where those bytes start
};

// A pack whose every part lies inside its bytes.
struct ZRK_PACK {
  int32_t NumBitmaps;
  uint16_t NumPalEntries;
  uint16_t Version;
  size_t PaletteOffset;  // NumPalEntries blue-green-red triples
  std::vector<ZRK_COMPONENT> Components;
};

// Bytes one stored row of a picture `width` pixels wide takes: the width
// rounded up to a multiple of 4.
inline int64_t ZrkRowBytes(int64_t width) { return (width + 3) & ~int64_t(3); }

// Walks the pack in `data`. On success fills *pack and returns true; bytes after
// the last component are ignored. On damage returns false with what is wrong in
// *fault, as a phrase ("image #2 runs past the end of the file").
bool ParseZrk(const uint8_t* data, size_t size, ZRK_PACK* pack, std::string* fault);
