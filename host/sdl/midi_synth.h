// One synthesizer with its sound font loaded once, and the player that feeds it
// a song's events at their exact sample and reports the song's end the moment
// its last event has been rendered.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "host/sdl/synth_engine.h"

namespace host {
struct MidiSong;
}

namespace host::sdl {

class MidiSynth {
 public:
  // Called, on the rendering thread, with the id of a play that has reached its end.
  typedef void (*EndHandler)(uint64_t playId);

  explicit MidiSynth(EndHandler onEnd) : onEnd_(onEnd) {}
  ~MidiSynth();
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  // Makes the synthesizer at `rate` samples per second and loads `soundFont`.
  bool Open(const std::string& soundFont, int rate, std::string* error);
  bool IsOpen() const { return engine_ != nullptr; }
  int Rate() const { return rate_; }

  // Plays `song` from `fromUs`: controllers and programs set before that point
  // are applied at once, notes from there on sound at their sample. The
  // synthesizer itself is only touched by Render, on the rendering thread.
  void Start(std::shared_ptr<const MidiSong> song, uint64_t fromUs, uint64_t playId);
  // Silences the song at once.
  void Stop();
  // Renders `frames` stereo frames of 16-bit samples into `out`. After a song's
  // end the last notes ring out for a moment, then silence follows. A play
  // whose first block comes late (the output was not running yet, as in a page
  // before the player's first key) starts where the clock says it is by then.
  void Render(int16_t* out, int frames);
  // Samples rendered since the song started (for tests and measurements).
  uint64_t Played();
  // From the last Start to the first block rendered for it, in microseconds.
  uint64_t StartDelayUs();

 private:
  typedef std::chrono::steady_clock Clock;

  uint64_t SampleOf(uint64_t timeUs) const;
  void SendDue();
  void BeginPlay();

  EndHandler onEnd_;
  std::unique_ptr<SynthEngine> engine_;
  int rate_ = 44100;

  std::mutex lock_;  // between the rendering thread and the commands
  std::shared_ptr<const MidiSong> song_;
  uint64_t playId_ = 0;
  uint64_t fromUs_ = 0;
  Clock::time_point startedAt_;
  bool starting_ = false;   // Start has been called; the next Render begins the play
  bool silence_ = false;    // Stop has been called; the next Render silences every voice
  size_t next_ = 0;         // the next event to send
  uint64_t played_ = 0;     // samples rendered since the start
  uint64_t endSample_ = 0;  // the sample of the song's last event
  bool ended_ = true;
  int64_t tail_ = 0;  // samples still rendered after the end
  uint64_t startDelayUs_ = 0;
};

}  // namespace host::sdl
