// The sample generator of the C standard: a 32-bit linear congruence whose
// upper bits give numbers 0 ... 32767.
#include "app/random.h"

#include <cstdint>

namespace game {

namespace {

uint32_t next = 1;  // the state the C library starts from

}  // namespace

void srand(unsigned seed) { next = static_cast<uint32_t>(seed); }

int rand() {
  next = next * 1103515245u + 12345u;  // wraps at 2^32
  return static_cast<int>((next / 65536u) % 32768u);
}

}  // namespace game
