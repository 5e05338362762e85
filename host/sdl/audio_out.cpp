// SDL_mixer with the synthesizer hooked in as its music: effects play on one
// reserved channel, and the music hook renders the synthesizer straight into
// the mixer's stream.
#include "host/sdl/audio_out.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "host/sdl/audio_levels.h"
#include "host/sdl/effect_samples.h"
#include "host/sound/effect_sound.h"
#include "host/sound/mci.h"

namespace host::sdl {

namespace {

constexpr int kRate = 44100;
constexpr int kEffectChannel = 0;
constexpr int kRealTimePriority = 10;  // below sound servers (20 and up)
constexpr double kBeepSeconds = 0.12;
constexpr double kBeepHz = 660.0;
constexpr double kBeepLoudness = 0.3;

void MusicHook(void* self, Uint8* stream, int bytes) {
  static_cast<AudioOut*>(self)->MixMusic(stream, bytes);
}

void PostMix(void* self, Uint8*, int bytes) { static_cast<AudioOut*>(self)->BlockMixed(bytes); }

// Puts the calling thread in the round-robin real-time class where the system
// allows it (root, or a real-time limit as audio users have); elsewhere it keeps
// the high priority SDL gave it. A block takes a fraction of a millisecond to
// mix, so it costs other programs little, and they no longer hold it back.
void RaiseToRealTime() {
  sched_param param{};
  param.sched_priority = std::min(kRealTimePriority, sched_get_priority_max(SCHED_RR));
  pthread_setschedparam(pthread_self(), SCHED_RR, &param);
}

}  // namespace

AudioOut::AudioOut(bool noMidi) : noMidi_(noMidi) {}

AudioOut::~AudioOut() { Close(); }

bool AudioOut::OpenDevice() {
  if (triedDevice_) return deviceOpen_;
  triedDevice_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "zorvites: no sound: %s\n", SDL_GetError());
    return false;
  }
  // The exact format is kept: SDL converts for the device if it must.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBlockFrames, nullptr, 0) != 0) {
    std::fprintf(stderr, "zorvites: no sound: %s\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_ReserveChannels(1);  // the effect channel is ours alone
  Mix_Volume(kEffectChannel, int(std::lround(kEffectVolume * effectsLevel_)));
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  timing_.Start(rate, channels * int(SDL_AUDIO_BITSIZE(format) / 8));
  Mix_SetPostMix(PostMix, this);
  deviceOpen_ = true;
  MakeBeep();
  return true;
}

// The default sound: a short tone, faded in and out.
void AudioOut::MakeBeep() {
  const double pi = std::acos(-1.0);
  size_t frames = size_t(kRate * kBeepSeconds);
  size_t fade = kRate / 200;
  beepSamples_.resize(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    double edge = std::fmin(1.0, double(std::min(i, frames - 1 - i)) / double(fade));
    double value = std::sin(2.0 * pi * kBeepHz * double(i) / kRate) * kBeepLoudness * edge;
    beepSamples_[2 * i] = beepSamples_[2 * i + 1] = int16_t(std::lround(value * 32767.0));
  }
  beep_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(beepSamples_.data()),
                            Uint32(beepSamples_.size() * sizeof(int16_t)));
}

// The samples of `sound` converted to the mixer's format, never handed to a
// decoder: the common code has checked them, and bounded their rate and length.
AudioOut::LoadedEffect AudioOut::LoadEffect(const EffectSound& sound) const {
  LoadedEffect loaded;
  loaded.Serial = sound.Serial;
  MixerFormat format;
  if (!Mix_QuerySpec(&format.Rate, &format.Format, &format.Channels)) return loaded;
  std::string error;
  if (!ConvertEffect(sound, format, &loaded.Samples, &error)) {
    std::fprintf(stderr, "zorvites: cannot convert the sound '%s': %s\n", sound.Path.c_str(),
                 error.c_str());
    return loaded;
  }
  loaded.Chunk = Mix_QuickLoad_RAW(loaded.Samples.data(), Uint32(loaded.Samples.size()));
  return loaded;
}

void AudioOut::PlayEffect(const EffectSound& sound) {
  if (!OpenDevice()) return;
  auto found = effects_.find(sound.Path);
  if (found != effects_.end() && found->second.Serial != sound.Serial) {
    if (found->second.Chunk) Mix_FreeChunk(found->second.Chunk);  // halts it where it sounds
    effects_.erase(found);
    found = effects_.end();
  }
  if (found == effects_.end()) found = effects_.emplace(sound.Path, LoadEffect(sound)).first;
  if (!found->second.Chunk) {
    PlayDefaultBeep();
    return;
  }
  Mix_PlayChannel(kEffectChannel, found->second.Chunk, 0);
  if (paused_.load()) Mix_Pause(kEffectChannel);  // it sounds once the game goes on
}

void AudioOut::PlayDefaultBeep() {
  if (OpenDevice() && beep_) Mix_PlayChannel(kEffectChannel, beep_, 0);
}

double AudioOut::EffectLevel() const {
  return deviceOpen_ ? double(Mix_Volume(kEffectChannel, -1)) / MIX_MAX_VOLUME : 0.0;
}

std::string AudioOut::EffectSounding() {
  if (!deviceOpen_ || !Mix_Playing(kEffectChannel)) return "";
  Mix_Chunk* chunk = Mix_GetChunk(kEffectChannel);
  if (chunk && chunk == beep_) return "beep";
  for (const auto& [path, loaded] : effects_) {
    if (loaded.Chunk && loaded.Chunk == chunk) return path;
  }
  return "";
}

bool AudioOut::MidiAvailable() {
  if (noMidi_) return false;
  if (triedSynth_) return synthReady_;
  triedSynth_ = true;
  std::string font = SoundFontPath();
  if (font.empty()) {
    std::fprintf(stderr, "zorvites: no music: no General MIDI sound font could be read\n");
    return false;
  }
  int rate = kRate;
  if (OpenDevice()) Mix_QuerySpec(&rate, nullptr, nullptr);
  synth_ = std::make_unique<MidiSynth>(&MusicPlayedToEnd);
  std::string error;
  if (!synth_->Open(font, rate, &error)) {
    std::fprintf(stderr, "zorvites: no music: %s\n", error.c_str());
    synth_.reset();
    return false;
  }
  synthReady_ = true;
  if (deviceOpen_) Mix_HookMusic(MusicHook, this);
  return true;
}

bool AudioOut::StartMusic(std::shared_ptr<const MidiSong> song, uint64_t fromUs, uint64_t playId) {
  if (!MidiAvailable() || !deviceOpen_) return false;
  synth_->Start(std::move(song), fromUs, playId);
  return true;
}

void AudioOut::StopMusic() {
  if (synth_) synth_->Stop();
}

void AudioOut::MixMusic(uint8_t* stream, int bytes) {
  int16_t* samples = reinterpret_cast<int16_t*>(stream);
  int frames = bytes / int(2 * sizeof(int16_t));
  bool paused = paused_.load();
  float level = musicLevel_.load();
  // Not rendered while paused: the song does not move on, and resumes where it stood.
  if (!paused) synth_->Render(samples, frames);
  if (paused || level <= 0.0f) {
    std::fill(samples, samples + 2 * frames, int16_t(0));
    return;
  }
  if (level >= 1.0f) return;
  for (int i = 0; i < 2 * frames; ++i) samples[i] = int16_t(std::lround(samples[i] * level));
}

void AudioOut::SetEffectsLevel(double level) {
  effectsLevel_ = std::clamp(level, 0.0, 1.0);
  if (deviceOpen_) Mix_Volume(kEffectChannel, int(std::lround(kEffectVolume * effectsLevel_)));
}

void AudioOut::SetPaused(bool paused) {
  paused_.store(paused);
  if (!deviceOpen_) return;
  if (paused) {
    Mix_Pause(kEffectChannel);
  } else {
    Mix_Resume(kEffectChannel);
  }
}

void AudioOut::BlockMixed(int bytes) {
  if (!raised_) {
    raised_ = true;
    RaiseToRealTime();
  }
  timing_.BlockMixed(bytes);
}

void AudioOut::Close() {
  if (deviceOpen_) {
    Mix_HookMusic(nullptr, nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& entry : effects_) {
      if (entry.second.Chunk) Mix_FreeChunk(entry.second.Chunk);
    }
    if (beep_) Mix_FreeChunk(beep_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  effects_.clear();
  beep_ = nullptr;
  synth_.reset();
  deviceOpen_ = false;
  synthReady_ = false;
}

}  // namespace host::sdl
