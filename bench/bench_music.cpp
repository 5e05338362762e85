// A tune change as the game makes it (stop, close, open, play) on the real
// synthesizer with its sound font already loaded, against SDL_mixer's own
// MIDI path (load, play, halt, free) on the same file; and the resident memory
// per 100 changes, which must not grow.
//
// Counters: "limit_ns" on ours is the most a change may take; "growth_kb" and
// "growth_limit_kb" the memory figures (scripts/bench prints them).
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/null/backend_null.h"
#include "host/sdl/audio_out.h"
#include "host/sound/mci.h"
#include "host/window.h"
#include "sound/MULTIMEDIA.h"

namespace {

constexpr double kLimitNs = 5e6;  // a change under 5 ms
constexpr int kPerChanges = 100;
constexpr int kMeasuredChanges = 1000;
constexpr int kWarmUpChanges = 3000;   // the heap settles within a few thousand
constexpr double kGrowthLimitKb = 16;  // per 100 changes: allocator slack, not a leak

// The real audio output behind an otherwise silent host.
class MusicHost : public host::NullBackend {
 public:
  host::sdl::AudioOut Audio{false};

  bool OpenWindow(const host::WindowSetup&) override { return true; }
  DWORD Milliseconds() override { return SDL_GetTicks(); }
  void ShowMessageBox(const char* text, const char* caption, UINT) override {
    std::fprintf(stderr, "%s: %s\n", caption, text);
  }
  bool MidiAvailable() override { return Audio.MidiAvailable(); }
  bool StartMusic(std::shared_ptr<const host::MidiSong> song, uint64_t fromUs,
                  uint64_t playId) override {
    return Audio.StartMusic(std::move(song), fromUs, playId);
  }
  void StopMusic() override { Audio.StopMusic(); }
};

// The built data folder beside the benchmark program (build/bench/../data).
std::string DataDir() {
  char exe[4096];
  ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (length <= 0) return ".";
  std::string path(exe, size_t(length));
  path = path.substr(0, path.rfind('/'));
  return path.substr(0, path.rfind('/')) + "/data";
}

// Sets up the host once: dummy audio when no driver is named, the data folder,
// the synthesizer with its font. Returns false when no music is possible.
bool Ready(benchmark::State& state) {
  static bool ready = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    host::SetActiveBackend(std::make_unique<MusicHost>());
    return chdir(DataDir().c_str()) == 0 && midiOutGetNumDevs() == 1;
  }();
  if (!ready) state.SkipWithError("no synthesizer, sound font or data folder");
  return ready;
}

// The game's tune change, then the queue emptied as the frame loop would.
bool ChangeTune(MCISEQ& seq, HWND window, int index) {
  if (seq.wDeviceID != 0) {
    seq.StopMIDI(window);
    seq.CloseMIDI(window);
  }
  seq.OpenMIDI(window, JukeBox[index]);
  bool opened = seq.dwReturn == 0;
  seq.PlayMIDI(window);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
  return opened && seq.dwReturn == 0;
}

long ResidentKb() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void TuneChangeOurs(benchmark::State& state) {
  if (!Ready(state)) return;
  MCISEQ seq;
  HWND window = reinterpret_cast<HWND>(uintptr_t(1));
  int index = 0;
  for (auto _ : state) {
    if (!ChangeTune(seq, window, index)) state.SkipWithError("a tune did not start");
    index = (index + 1) % 3;
  }
  seq.StopMIDI(window);
  seq.CloseMIDI(window);
  state.counters["limit_ns"] = kLimitNs;
}

// SDL_mixer's MIDI music: every load makes a synthesizer and loads the font.
void TuneChangeSdlMixer(benchmark::State& state) {
  if (!Ready(state)) return;
  Mix_SetSoundFonts(host::SoundFontPath().c_str());
  int index = 0;
  for (auto _ : state) {
    Mix_Music* music = Mix_LoadMUS(std::string(JukeBox[index]).replace(5, 1, "/").c_str());
    if (!music) {
      state.SkipWithError(Mix_GetError());
      break;
    }
    Mix_PlayMusic(music, 0);
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    index = (index + 1) % 3;
  }
}

// Resident memory per 100 changes, averaged over 1000 once the allocator has
// settled: a song kept by mistake would add some 70 KB a change.
void TuneChangeMemory(benchmark::State& state) {
  if (!Ready(state)) return;
  MCISEQ seq;
  HWND window = reinterpret_cast<HWND>(uintptr_t(1));
  for (int i = 0; i < kWarmUpChanges; ++i) ChangeTune(seq, window, i % 3);
  long growth = 0;
  for (auto _ : state) {
    long before = ResidentKb();
    for (int i = 0; i < kMeasuredChanges; ++i) ChangeTune(seq, window, i % 3);
    growth = (ResidentKb() - before) * kPerChanges / kMeasuredChanges;
  }
  seq.StopMIDI(window);
  seq.CloseMIDI(window);
  state.counters["growth_kb"] = double(growth);
  state.counters["growth_limit_kb"] = kGrowthLimitKb;
}

BENCHMARK(TuneChangeOurs)->Name("TuneChange/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(TuneChangeSdlMixer)->Name("TuneChange/sdl_mixer")->Unit(benchmark::kMicrosecond);
BENCHMARK(TuneChangeMemory)->Name("TuneChangeMemory")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
