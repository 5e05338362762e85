// The section "Sound" of the settings file and the pause-on-focus choice,
// read and written through the profile service.
#include "host/comforts/sound_settings.h"

#include <algorithm>

#include "formats/whole_number.h"
#include "host/comforts/game_speed.h"
#include "host/profile.h"
#include "host/settings/profile_store.h"

namespace host {

const char* const kSoundSection = "Sound";

namespace {

std::string ReadValue(const char* section, const char* key) {
  char value[64];
  GetPrivateProfileStringA(section, key, "", value, sizeof value, kSettingsFile);
  return value;
}

// "0" or "1"; anything else gives `otherwise`.
bool ReadFlag(const char* section, const char* key, bool otherwise) {
  std::string value = ReadValue(section, key);
  if (value == "0" || value == "1") return value == "1";
  return otherwise;
}

int ReadVolume(const char* key) {
  auto number = ParseWholeNumber(ReadValue(kSoundSection, key), 0, kFullVolume);
  return number ? SteppedVolume(int(*number)) : kFullVolume;
}

bool WriteValue(const char* section, const char* key, const std::string& value) {
  return WritePrivateProfileStringA(section, key, value.c_str(), kSettingsFile) != FALSE;
}

}  // namespace

int SteppedVolume(int percent) {
  int held = std::clamp(percent, 0, kFullVolume);
  return (held + kVolumeStep / 2) / kVolumeStep * kVolumeStep;
}

SoundSettings ReadSoundSettings() {
  SoundSettings settings;
  settings.MusicVolume = ReadVolume("MusicVolume");
  settings.EffectsVolume = ReadVolume("EffectsVolume");
  settings.Mute = ReadFlag(kSoundSection, "Mute", false);
  return settings;
}

bool SaveMusicVolume(int percent) {
  return WriteValue(kSoundSection, "MusicVolume", std::to_string(SteppedVolume(percent)));
}

bool SaveEffectsVolume(int percent) {
  return WriteValue(kSoundSection, "EffectsVolume", std::to_string(SteppedVolume(percent)));
}

bool SaveMute(bool mute) { return WriteValue(kSoundSection, "Mute", mute ? "1" : "0"); }

bool ReadPauseWhenInactive() { return ReadFlag(kGameSection, "PauseWhenInactive", true); }

bool SavePauseWhenInactive(bool pause) {
  return WriteValue(kGameSection, "PauseWhenInactive", pause ? "1" : "0");
}

std::string VolumeNote(const char* what, int percent, bool mute) {
  std::string note = std::string(what) + " " + std::to_string(percent) + "%";
  return mute ? note + " (sound muted: M)" : note;
}

}  // namespace host
