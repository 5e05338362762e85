// SDL's audio converter over a checked WAV's samples: the encodings SDL has are
// handed over as they are, 24-bit samples are widened to 32 bits and 64-bit
// floats narrowed to 32 first, since SDL has neither.
#include "host/sdl/effect_samples.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "host/sound/effect_sound.h"

namespace host::sdl {
namespace {

SDL_AudioFormat SdlFormat(WaveEncoding encoding) {
  switch (encoding) {
    case WaveEncoding::Unsigned8:
      return AUDIO_U8;
    case WaveEncoding::Signed16:
      return AUDIO_S16LSB;
    case WaveEncoding::Signed24:
    case WaveEncoding::Signed32:
      return AUDIO_S32LSB;
    case WaveEncoding::Float32:
    case WaveEncoding::Float64:
      return AUDIO_F32LSB;
  }
  return AUDIO_S16LSB;
}

// Writes the `count` samples at `from` into `to` as SdlFormat says, in the
// same byte order: 4 bytes each for 24-bit and 64-bit samples.
void CopySamples(WaveEncoding encoding, const uint8_t* from, size_t count, uint8_t* to) {
  if (encoding == WaveEncoding::Signed24) {
    for (size_t i = 0; i < count; ++i, from += 3, to += 4) {
      to[0] = 0;  // the value in the top three bytes: the same level
      std::memcpy(to + 1, from, 3);
    }
  } else if (encoding == WaveEncoding::Float64) {
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "samples are taken in their stored order");
    for (size_t i = 0; i < count; ++i, from += 8, to += 4) {
      double wide;
      std::memcpy(&wide, from, 8);
      float narrow = float(wide);
      std::memcpy(to, &narrow, 4);
    }
  } else {
    std::memcpy(to, from, count * size_t(SDL_AUDIO_BITSIZE(SdlFormat(encoding)) / 8));
  }
}

}  // namespace

bool ConvertEffect(const EffectSound& sound, const MixerFormat& to, std::vector<uint8_t>* out,
                   std::string* error) {
  const WaveSound& wave = sound.Wave;
  SDL_AudioFormat format = SdlFormat(wave.Encoding);
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, format, Uint8(wave.Channels), int(wave.Rate), to.Format,
                                Uint8(to.Channels), to.Rate);
  if (built < 0) {
    *error = SDL_GetError();
    return false;
  }
  size_t count = wave.Frames * size_t(wave.Channels);
  size_t bytes = count * size_t(SDL_AUDIO_BITSIZE(format) / 8);
  size_t growth = size_t(std::max(cvt.len_mult, 1));  // the converter's room to work in
  if (bytes == 0 || bytes > size_t(INT_MAX) / growth) {
    *error = "the sound is too long to convert";
    return false;
  }
  out->assign(bytes * growth, 0);
  CopySamples(wave.Encoding, sound.Samples(), count, out->data());
  if (built > 0) {
    cvt.buf = out->data();
    cvt.len = int(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      *error = SDL_GetError();
      out->clear();
      return false;
    }
    bytes = size_t(cvt.len_cvt);
  }
  out->resize(bytes);
  return true;
}

}  // namespace host::sdl
