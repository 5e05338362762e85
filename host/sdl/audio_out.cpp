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

#include "host/data_file.h"
#include "host/mci.h"
#include "host/sdl/audio_levels.h"

namespace host::sdl {

namespace {

constexpr int kRate = 44100;
constexpr int kEffectChannel = 0;
constexpr int kRealTimePriority = 10;  // below sound servers (20 and up)
constexpr double kBeepSeconds = 0.12;
constexpr double kBeepHz = 660.0;
constexpr double kBeepLoudness = 0.3;
// The largest effect file read: three minutes of CD sound, where the game's
// own effects last a second or two.
constexpr size_t kLargestEffect = size_t(32) << 20;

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

// The WAV file at `path` decoded for the mixer; null when it is not a regular
// file, is too large or is no sound the mixer reads.
Mix_Chunk* LoadEffect(const std::string& path) {
  std::vector<uint8_t> bytes;
  DataFileStatus read = ReadDataFile(path, kLargestEffect, &bytes);
  if (!read.Ok()) {
    std::fprintf(stderr, "zorvites: cannot read the sound '%s': %s\n", path.c_str(),
                 DataFileReason(read, kLargestEffect).c_str());
    return nullptr;
  }
  SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  return memory ? Mix_LoadWAV_RW(memory, 1) : nullptr;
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
  Mix_Volume(kEffectChannel, kEffectVolume);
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

void AudioOut::PlayEffect(const std::string& path) {
  if (!OpenDevice()) return;
  auto found = chunks_.find(path);
  if (found == chunks_.end()) found = chunks_.emplace(path, LoadEffect(path)).first;
  if (!found->second) {
    PlayDefaultBeep();
    return;
  }
  Mix_PlayChannel(kEffectChannel, found->second, 0);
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
  for (const auto& [path, loaded] : chunks_) {
    if (loaded && loaded == chunk) return path;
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
  synth_->Render(reinterpret_cast<int16_t*>(stream), bytes / int(2 * sizeof(int16_t)));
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
    for (auto& entry : chunks_) {
      if (entry.second) Mix_FreeChunk(entry.second);
    }
    if (beep_) Mix_FreeChunk(beep_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  chunks_.clear();
  beep_ = nullptr;
  synth_.reset();
  deviceOpen_ = false;
  synthReady_ = false;
}

}  // namespace host::sdl
