// Sound effects: a WAV file played in the background, cutting off the one
// still sounding; the backend does the playing. A file that is not there
// sounds the short default beep instead; one that is no sound we play says so
// once in a box, then beeps.
#include <map>

#include "host/backend.h"
#include "host/mmsystem.h"
#include "host/platform/data_file.h"
#include "host/sound/effect_sound.h"
#include "host/window.h"

namespace host {
namespace {

// The largest effect file read: three minutes of CD sound, where the game's
// own effects last a second or two.
constexpr size_t kLargestEffect = size_t(32) << 20;
constexpr int kEffectRefused = 1;  // the code its refusal is remembered with

struct KeptEffect {
  DataFileIdentity File;  // the file as it was read
  EffectSound Sound;
};

// The effects read so far, by path: a file is read again only once it changes.
std::map<std::string, KeptEffect>& Effects() {
  static auto* effects = new std::map<std::string, KeptEffect>;
  return *effects;
}

uint64_t gReads = 0;  // the effect files read so far

void TellRefusal(const std::string& path, const std::string& why) {
  std::string text = "The sound file \"" + path + "\" cannot be played: " + why + ".";
  MessageBoxA(nullptr, text.c_str(), "Zorvites", MB_OK | MB_ICONEXCLAMATION);
}

// The effect `name`, found at `path` as `file`, read and checked unless it was
// kept as it is; null when it cannot be played, after its one box.
const EffectSound* FindEffect(const char* name, const std::string& path,
                              const DataFileIdentity& file) {
  auto kept = Effects().find(path);
  if (kept != Effects().end() && kept->second.File == file) return &kept->second.Sound;
  if (kept != Effects().end()) Effects().erase(kept);
  if (HostDataFileRefused(name)) return nullptr;
  KeptEffect read{file, {}};
  std::string why;
  bool missing = false;
  if (ReadEffect(path, &read.Sound, &why, &missing)) {
    read.Sound.Serial = ++gReads;
    return &Effects().emplace(path, std::move(read)).first->second.Sound;
  }
  if (missing) return nullptr;  // gone since it was looked at: as if never there
  HostRefuseDataFile(name, kEffectRefused);
  TellRefusal(path, why);
  return nullptr;
}

}  // namespace

bool ReadEffect(const std::string& path, EffectSound* sound, std::string* why, bool* missing) {
  sound->Path = path;
  DataFileStatus read = ReadDataFile(path, kLargestEffect, &sound->Bytes);
  *missing = read.Fault == DataFileFault::Missing;
  if (!read.Ok()) {
    *why = DataFileReason(read, kLargestEffect);
    return false;
  }
  return ParseWave(sound->Bytes.data(), sound->Bytes.size(), &sound->Wave, why);
}

}  // namespace host

BOOL sndPlaySoundA(const char* soundName, UINT flags) {
  (void)flags;
  if (!soundName) return FALSE;
  HostRecordEvent("sound", soundName);
  std::string path = HostResolveDataPath(soundName);
  // A file that is not there beeps without a word, as it always did.
  host::DataFileIdentity file = host::IdentityOf(path);
  const host::EffectSound* sound = file.Present ? host::FindEffect(soundName, path, file) : nullptr;
  if (!sound) {
    host::ActiveBackend().PlayDefaultBeep();
    return FALSE;
  }
  host::ActiveBackend().PlayEffect(*sound);
  return TRUE;
}
