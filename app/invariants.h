// What the game's records keep true between ticks: counts that agree with the
// alien grid, positions within their ranges and image numbers within their
// packs. Long scripted runs check it after every tick (--check-invariants).
#pragma once

// Returns null when every invariant holds, else a short text naming the first
// broken one with the values involved. The text stays valid until the next call.
const char* BrokenInvariant();
