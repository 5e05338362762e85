// Turning an 8-bit surface into 32-bit pixels through its colour table: the
// inner loop of every present, shared by the real backend, the screenshot
// writer and the benchmarks.
#pragma once

#include <cstdint>

#include "formats/records.h"

// The 32-bit word for every index: ARGB8888 (in memory B, G, R, A, the byte
// order of RGBQUAD), fully opaque.
void BuildColorLookup(const RGBQUAD* table, uint32_t lookup[256]);

// Expands width x height indices into 32-bit pixels, row by row.
void ExpandIndices(const BYTE* src, int srcPitch, int width, int height, const uint32_t lookup[256],
                   uint32_t* dest, int destPitchPixels);
