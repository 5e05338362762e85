// The synthesizer's event scheduler: events go to the engine between rendered
// blocks, each block cut at the next event's sample, so timing is exact to the
// sample and the end of a song is known from the sample count.
#include "host/sdl/midi_synth.h"

#include <algorithm>
#include <cstring>

#include "host/sound/midi_file.h"

namespace host::sdl {

namespace {

constexpr int kTailSeconds = 2;
// A play whose first block is later than this after its start has waited for
// the output to run; it starts where the clock says.
constexpr uint64_t kLateStartUs = 250000;

bool IsNote(uint8_t status) {
  uint8_t kind = status & 0xF0;
  return kind == 0x80 || kind == 0x90 || kind == 0xA0;
}

}  // namespace

MidiSynth::~MidiSynth() = default;

bool MidiSynth::Open(const std::string& soundFont, int rate, std::string* error) {
  if (engine_) return true;
  engine_ = SynthEngine::Open(soundFont, rate, error);
  if (!engine_) return false;
  rate_ = rate;
  return true;
}

uint64_t MidiSynth::SampleOf(uint64_t timeUs) const {
  uint64_t since = timeUs > fromUs_ ? timeUs - fromUs_ : 0;
  return (since * uint64_t(rate_) + 500000) / 1000000;
}

bool MidiSynth::SendDue(RenderBudget& budget) {
  const auto& events = song_->Events;
  while (next_ < events.size() && SampleOf(events[next_].TimeUs) <= played_) {
    if (budget.Sent == kMostSentPerRender || budget.Handled == kMostHandledPerRender) return false;
    const MidiEvent& event = events[next_++];
    ++budget.Handled;
    // What was set before the starting point still holds: programs, controllers, bends.
    if (event.TimeUs < fromUs_ && IsNote(event.Status)) continue;
    engine_->Send(*song_, event);
    ++budget.Sent;
  }
  return true;
}

void MidiSynth::Start(std::shared_ptr<const MidiSong> song, uint64_t fromUs, uint64_t playId) {
  std::shared_ptr<const MidiSong> old;  // released after the lock
  std::lock_guard<std::mutex> hold(lock_);
  if (!engine_ || !song) return;
  old = std::move(song_);
  song_ = std::move(song);
  fromUs_ = fromUs;
  playId_ = playId;
  startedAt_ = Clock::now();
  starting_ = true;
  silence_ = false;
  ended_ = false;
  next_ = 0;
  played_ = 0;
  endSample_ = SampleOf(std::max(song_->LengthUs, fromUs_));
  tail_ = 0;
}

void MidiSynth::BeginPlay() {
  starting_ = false;
  startDelayUs_ = uint64_t(
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - startedAt_).count());
  if (startDelayUs_ > kLateStartUs) {
    fromUs_ += startDelayUs_;
    endSample_ = SampleOf(std::max(song_->LengthUs, fromUs_));
  }
  engine_->Reset();
}

void MidiSynth::Stop() {
  std::shared_ptr<const MidiSong> old;  // released after the lock
  std::lock_guard<std::mutex> hold(lock_);
  old = std::move(song_);
  starting_ = false;
  silence_ = true;
  ended_ = true;
  tail_ = 0;
}

void MidiSynth::Render(int16_t* out, int frames) {
  std::lock_guard<std::mutex> hold(lock_);
  if (silence_ && engine_) engine_->SoundsOff();
  silence_ = false;
  if (starting_) BeginPlay();
  RenderBudget budget;
  int done = 0;
  while (done < frames) {
    int64_t chunk = frames - done;
    if (!ended_) {
      bool caughtUp = SendDue(budget);
      if (played_ >= endSample_) {  // events still waiting are never sent
        ended_ = true;
        tail_ = int64_t(kTailSeconds) * rate_;
        onEnd_(playId_);
        continue;
      }
      uint64_t until = endSample_;
      if (caughtUp && next_ < song_->Events.size())
        until = std::min(until, SampleOf(song_->Events[next_].TimeUs));
      chunk = std::min<int64_t>(chunk, int64_t(until - played_));
    } else {
      if (tail_ <= 0 || !engine_) {
        std::memset(out + 2 * done, 0, size_t(frames - done) * 2 * sizeof(int16_t));
        return;
      }
      chunk = std::min(chunk, tail_);
      tail_ -= chunk;
    }
    engine_->Write(out + 2 * done, int(chunk));
    played_ += uint64_t(chunk);
    done += int(chunk);
  }
}

uint64_t MidiSynth::Played() {
  std::lock_guard<std::mutex> hold(lock_);
  return played_;
}

size_t MidiSynth::EventsHandled() {
  std::lock_guard<std::mutex> hold(lock_);
  return next_;
}

uint64_t MidiSynth::StartDelayUs() {
  std::lock_guard<std::mutex> hold(lock_);
  return startDelayUs_;
}

}  // namespace host::sdl
