// The game's random numbers: the C standard's sample generator, kept so that
// rand() gives 0 ... 32767 on every platform and repeats from the same seed.
#pragma once

namespace game {

// Restarts the sequence from `seed`.
void srand(unsigned seed);
// The next number of the sequence, 0 ... 32767.
int rand();

}  // namespace game
