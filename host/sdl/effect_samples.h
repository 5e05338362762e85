// An effect's checked samples turned into the mixer's own format with SDL's
// converter, as the mixer holds them for play. Internal to host/sdl/.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {
struct EffectSound;
}

namespace host::sdl {

// What the mixer plays: frames a second, an SDL audio format, channels.
struct MixerFormat {
  int Rate = 0;
  uint16_t Format = 0;
  int Channels = 0;
};

// Converts the samples of `sound` (from its own encoding, channels and rate)
// to `to` into *out; false with the reason in *error when SDL cannot.
bool ConvertEffect(const EffectSound& sound, const MixerFormat& to, std::vector<uint8_t>* out,
                   std::string* error);

}  // namespace host::sdl
