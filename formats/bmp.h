// The bitmap files the image reader is made for: "BM", a 40-byte header,
// 8 bits per pixel, uncompressed, bottom-up, a full 256-entry colour table and
// the pixel rows right after it. Anything else is named and refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/records.h"

constexpr size_t kBmpFileHeaderSize = 14;
constexpr size_t kBmpColorTableOffset = kBmpFileHeaderSize + sizeof(BITMAPINFOHEADER);  // 54
constexpr size_t kBmpPixelOffset = kBmpColorTableOffset + 256 * sizeof(RGBQUAD);        // 1078
constexpr int kBmpLargestSide = 16384;

enum class BmpCheck {
  Readable,     // *header holds the file's header
  NotABitmap,   // the first two bytes are not "BM"
  Unsupported,  // a bitmap of another kind, or a damaged one: *fault says which
};

// Checks the bitmap file in `data`. When it is readable, its colour table lies
// at kBmpColorTableOffset and its rows, bottom row first, each padded to a
// multiple of 4 bytes, at kBmpPixelOffset, all inside `size`.
BmpCheck CheckBmp(const uint8_t* data, size_t size, BITMAPINFOHEADER* header, std::string* fault);
