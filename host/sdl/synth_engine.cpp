// FluidSynth on the desktop: the system's library, the sound font opened by a
// checked descriptor, and the MIDI messages as FluidSynth's calls.
#include "host/sdl/synth_engine.h"

#include <fluidsynth.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/platform/data_file.h"
#include "host/sdl/audio_levels.h"
#include "host/sound/mci.h"
#include "host/sound/midi_file.h"

namespace host::sdl {

namespace {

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

// The system's FluidSynth: one synthesizer and its settings, owned.
class FluidEngine final : public SynthEngine {
 public:
  FluidEngine() = default;
  ~FluidEngine() override;
  // Makes the synthesizer; false, with `error` saying why, when it cannot.
  bool Make(const std::string& soundFont, int rate, std::string* error);

  void Send(const MidiSong& song, const MidiEvent& event) override;
  void Reset() override { fluid_synth_system_reset(synth_); }
  void SoundsOff() override { fluid_synth_all_sounds_off(synth_, -1); }
  void Write(int16_t* out, int frames) override {
    fluid_synth_write_s16(synth_, frames, out, 0, 2, out, 1, 2);
  }

 private:
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
};

FluidEngine::~FluidEngine() {
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

bool FluidEngine::Make(const std::string& soundFont, int rate, std::string* error) {
  settings_ = new_fluid_settings();
  if (!settings_) {
    *error = "cannot make the synthesizer's settings";
    return false;
  }
  fluid_settings_setnum(settings_, "synth.sample-rate", rate);
  fluid_settings_setnum(settings_, "synth.gain", kMusicGain);
  synth_ = new_fluid_synth(settings_);
  if (!synth_) {
    *error = "cannot make the synthesizer";
    return false;
  }
  return LoadFont(synth_, soundFont, error);
}

void FluidEngine::Send(const MidiSong& song, const MidiEvent& event) {
  int channel = event.Status & 0x0F;
  switch (event.Status & 0xF0) {
    case 0x80:
      fluid_synth_noteoff(synth_, channel, event.Data1);
      break;
    case 0x90:  // velocity 0 is a note-off, as FluidSynth knows
      fluid_synth_noteon(synth_, channel, event.Data1, event.Data2);
      break;
    case 0xA0:
      fluid_synth_key_pressure(synth_, channel, event.Data1, event.Data2);
      break;
    case 0xB0:
      fluid_synth_cc(synth_, channel, event.Data1, event.Data2);
      break;
    case 0xC0:
      fluid_synth_program_change(synth_, channel, event.Data1);
      break;
    case 0xD0:
      fluid_synth_channel_pressure(synth_, channel, event.Data1);
      break;
    case 0xE0:
      fluid_synth_pitch_bend(synth_, channel, event.Data1 | event.Data2 << 7);
      break;
    case 0xF0: {
      if (event.SysexLength == 0) break;
      const char* bytes = reinterpret_cast<const char*>(song.Sysex.data() + event.SysexOffset);
      fluid_synth_sysex(synth_, bytes, int(event.SysexLength), nullptr, nullptr, nullptr, 0);
      break;
    }
    default:
      break;
  }
}

}  // namespace

std::unique_ptr<SynthEngine> SynthEngine::Open(const std::string& soundFont, int rate,
                                               std::string* error) {
  QuietLogs();
  auto engine = std::make_unique<FluidEngine>();
  if (!engine->Make(soundFont, rate, error)) return nullptr;
  return engine;
}

}  // namespace host::sdl
