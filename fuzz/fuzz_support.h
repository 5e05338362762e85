// What every image-file fuzz target shares: a backend whose message boxes
// return at once and are counted, the input written to a scratch file for the
// loaders, and the checks every loaded image must pass before it is drawn,
// handed to BitmapPalette and released.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/MEMDC.h"

namespace fuzz_support {

// Installs the silent backend and makes the scratch file (once per process).
void Start();

// Writes the input to the scratch file and returns its path.
const char* WriteInput(const uint8_t* data, size_t size);

// Message boxes shown since the last call.
int TakeMessageCount();

// The surface the images are drawn on.
MEM_DC& Surface();

// Aborts unless `dib` is the empty image or an image whose pixel block holds
// all its rows; then draws it at a few places, takes its palette when
// `palette` is set and releases it when `release` is set.
void Exercise(const DIB& dib, bool palette, bool release);

// Aborts (a finding) with the reason on stderr.
[[noreturn]] void Fail(const char* reason);

}  // namespace fuzz_support
