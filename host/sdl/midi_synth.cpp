// The synthesizer and its event scheduler: events go to FluidSynth between
// rendered blocks, each block cut at the next event's sample, so timing is exact
// to the sample and the end of a song is known from the sample count.
#include "host/sdl/midi_synth.h"

#include <fluidsynth.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "host/data_file.h"
#include "host/mci.h"
#include "host/midi_file.h"
#include "host/sdl/audio_levels.h"

namespace host::sdl {

namespace {

constexpr int kTailSeconds = 2;

fluid_synth_t* Synth(void* synth) { return static_cast<fluid_synth_t*>(synth); }

// FluidSynth's own chatter stays off stderr; its errors do not.
void QuietLogs() {
  static bool done = false;
  if (done) return;
  done = true;
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
}

// Loads the font at `path` through a descriptor opened and checked here (a
// regular file of a sound font's size): FluidSynth opens that same file again
// by its /proc/self/fd name, so a file put in the path's place after the check
// is never the one read. Without /proc it is given the path itself.
bool LoadFont(fluid_synth_t* synth, const std::string& path, std::string* error) {
  DataFileStatus status;
  int fd = OpenDataFile(path, kLargestSoundFont, &status);
  if (fd < 0) {
    *error =
        "cannot load the sound font '" + path + "': " + DataFileReason(status, kLargestSoundFont);
    return false;
  }
  std::string opened = "/proc/self/fd/" + std::to_string(fd);
  struct stat byName, byDescriptor;
  bool same = stat(opened.c_str(), &byName) == 0 && fstat(fd, &byDescriptor) == 0 &&
              byName.st_dev == byDescriptor.st_dev && byName.st_ino == byDescriptor.st_ino;
  bool loaded = fluid_synth_sfload(synth, (same ? opened : path).c_str(), 1) != FLUID_FAILED;
  close(fd);
  if (!loaded) *error = "cannot load the sound font '" + path + "'";
  return loaded;
}

bool IsNote(uint8_t status) {
  uint8_t kind = status & 0xF0;
  return kind == 0x80 || kind == 0x90 || kind == 0xA0;
}

}  // namespace

MidiSynth::~MidiSynth() {
  if (synth_) delete_fluid_synth(Synth(synth_));
  if (settings_) delete_fluid_settings(static_cast<fluid_settings_t*>(settings_));
}

bool MidiSynth::Open(const std::string& soundFont, int rate, std::string* error) {
  if (synth_) return true;
  QuietLogs();
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) {
    *error = "cannot make the synthesizer's settings";
    return false;
  }
  fluid_settings_setnum(settings, "synth.sample-rate", rate);
  fluid_settings_setnum(settings, "synth.gain", kMusicGain);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth) {
    delete_fluid_settings(settings);
    *error = "cannot make the synthesizer";
    return false;
  }
  if (!LoadFont(synth, soundFont, error)) {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return false;
  }
  settings_ = settings;
  synth_ = synth;
  rate_ = rate;
  return true;
}

uint64_t MidiSynth::SampleOf(uint64_t timeUs) const {
  uint64_t since = timeUs > fromUs_ ? timeUs - fromUs_ : 0;
  return (since * uint64_t(rate_) + 500000) / 1000000;
}

void MidiSynth::Send(size_t index) {
  const MidiEvent& event = song_->Events[index];
  fluid_synth_t* synth = Synth(synth_);
  int channel = event.Status & 0x0F;
  switch (event.Status & 0xF0) {
    case 0x80:
      fluid_synth_noteoff(synth, channel, event.Data1);
      break;
    case 0x90:  // velocity 0 is a note-off, as FluidSynth knows
      fluid_synth_noteon(synth, channel, event.Data1, event.Data2);
      break;
    case 0xA0:
      fluid_synth_key_pressure(synth, channel, event.Data1, event.Data2);
      break;
    case 0xB0:
      fluid_synth_cc(synth, channel, event.Data1, event.Data2);
      break;
    case 0xC0:
      fluid_synth_program_change(synth, channel, event.Data1);
      break;
    case 0xD0:
      fluid_synth_channel_pressure(synth, channel, event.Data1);
      break;
    case 0xE0:
      fluid_synth_pitch_bend(synth, channel, event.Data1 | event.Data2 << 7);
      break;
    case 0xF0: {
      if (event.SysexLength == 0) break;
      const char* bytes = reinterpret_cast<const char*>(song_->Sysex.data() + event.SysexOffset);
      fluid_synth_sysex(synth, bytes, int(event.SysexLength), nullptr, nullptr, nullptr, 0);
      break;
    }
    default:
      break;
  }
}

void MidiSynth::SendDue() {
  const auto& events = song_->Events;
  while (next_ < events.size() && SampleOf(events[next_].TimeUs) <= played_) Send(next_++);
}

void MidiSynth::Start(std::shared_ptr<const MidiSong> song, uint64_t fromUs, uint64_t playId) {
  std::shared_ptr<const MidiSong> old;  // released after the lock
  std::lock_guard<std::mutex> hold(lock_);
  if (!synth_ || !song) return;
  old = std::move(song_);
  song_ = std::move(song);
  fluid_synth_system_reset(Synth(synth_));
  fromUs_ = fromUs;
  next_ = 0;
  // What was set before the starting point still holds: programs, controllers, bends.
  for (; next_ < song_->Events.size() && song_->Events[next_].TimeUs < fromUs; ++next_) {
    if (!IsNote(song_->Events[next_].Status)) Send(next_);
  }
  playId_ = playId;
  played_ = 0;
  endSample_ = SampleOf(std::max(song_->LengthUs, fromUs));
  ended_ = false;
  tail_ = 0;
}

void MidiSynth::Stop() {
  std::shared_ptr<const MidiSong> old;  // released after the lock
  std::lock_guard<std::mutex> hold(lock_);
  old = std::move(song_);
  ended_ = true;
  tail_ = 0;
  if (synth_) fluid_synth_all_sounds_off(Synth(synth_), -1);
}

void MidiSynth::Render(int16_t* out, int frames) {
  std::lock_guard<std::mutex> hold(lock_);
  int done = 0;
  while (done < frames) {
    int64_t chunk = frames - done;
    if (!ended_) {
      SendDue();
      if (played_ >= endSample_) {
        ended_ = true;
        tail_ = int64_t(kTailSeconds) * rate_;
        onEnd_(playId_);
        continue;
      }
      uint64_t until = endSample_;
      if (next_ < song_->Events.size())
        until = std::min(until, SampleOf(song_->Events[next_].TimeUs));
      chunk = std::min<int64_t>(chunk, int64_t(until - played_));
    } else {
      if (tail_ <= 0 || !synth_) {
        std::memset(out + 2 * done, 0, size_t(frames - done) * 2 * sizeof(int16_t));
        return;
      }
      chunk = std::min(chunk, tail_);
      tail_ -= chunk;
    }
    int16_t* at = out + 2 * done;
    fluid_synth_write_s16(Synth(synth_), int(chunk), at, 0, 2, at, 1, 2);
    played_ += uint64_t(chunk);
    done += int(chunk);
  }
}

uint64_t MidiSynth::Played() {
  std::lock_guard<std::mutex> hold(lock_);
  return played_;
}

}  // namespace host::sdl
