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

  // The most events one Render sends to the synthesizer, and the most it
  // handles in all (sent, or passed over: the notes before a play's starting
  // point). Render runs under the audio device's lock, which the game's thread
  // waits for to start an effect, so its work must stay well inside a block
  // (256 frames, 5.8 ms). The shipped tunes have at most 29 events in one
  // block; a note-on costs FluidSynth up to some 7 us when it must take a
  // voice from another, so 256 of them take under a third of a block. Events
  // beyond either bound wait for the next block, and those still waiting when
  // the song ends are never sent: only a tune far from any real one has them.
  static constexpr size_t kMostSentPerRender = 256;
  static constexpr size_t kMostHandledPerRender = 65536;

  explicit MidiSynth(EndHandler onEnd) : onEnd_(onEnd) {}
  ~MidiSynth();
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  // Makes the synthesizer at `rate` samples per second and loads `soundFont`.
  bool Open(const std::string& soundFont, int rate, std::string* error);
  bool IsOpen() const { return engine_ != nullptr; }
  int Rate() const { return rate_; }

  // Plays `song` from `fromUs`: controllers and programs set before that point
  // are applied first, notes from there on sound at their sample. The
  // synthesizer itself is only touched by Render, on the rendering thread.
  void Start(std::shared_ptr<const MidiSong> song, uint64_t fromUs, uint64_t playId);
  // Silences the song at once.
  void Stop();
  // Renders `frames` stereo frames of 16-bit samples into `out`, sending the
  // events due within the bounds above. After a song's end the last notes
  // ring out for a moment, then silence follows. A play whose first block
  // comes late (the output was not running yet, as in a page before the
  // player's first key) starts where the clock says it is by then.
  void Render(int16_t* out, int frames);
  // Samples rendered since the song started (for tests and measurements).
  uint64_t Played();
  // The song's events handled since it started, sent or passed over: the next
  // to send is the song's event of this index (for tests and measurements).
  size_t EventsHandled();
  // From the last Start to the first block rendered for it, in microseconds.
  uint64_t StartDelayUs();

 private:
  typedef std::chrono::steady_clock Clock;

  // What one Render has done so far.
  struct RenderBudget {
    size_t Sent = 0;
    size_t Handled = 0;
  };

  uint64_t SampleOf(uint64_t timeUs) const;
  // Sends the events due by now, within `budget`; false when the budget ran
  // out while some were still due.
  bool SendDue(RenderBudget& budget);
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
