// The player's sound choices: the music's and the effects' volume and the
// mute, kept in the section "Sound" of the settings file, and whether losing
// the window's focus pauses the game (section "Game"). Internal to host/.
#pragma once

#include <string>

namespace host {

extern const char* const kSoundSection;

// Volumes are whole percents in steps of kVolumeStep; 100 is the level the
// game has always been mixed at, so a fresh install sounds as before.
constexpr int kFullVolume = 100;
constexpr int kVolumeStep = 10;

struct SoundSettings {
  int MusicVolume = kFullVolume;
  int EffectsVolume = kFullVolume;
  bool Mute = false;
};

// A volume held in 0..100 and put on the nearest step.
int SteppedVolume(int percent);

// The section "Sound": `MusicVolume`, `EffectsVolume` (0 to 100) and `Mute`
// (0 or 1). A missing or unreadable value reads as its default.
SoundSettings ReadSoundSettings();
// Each writes its own key only. False when the file could not be written
// (the player has been told).
bool SaveMusicVolume(int percent);
bool SaveEffectsVolume(int percent);
bool SaveMute(bool mute);

// `PauseWhenInactive` in the section "Game": whether the window losing the
// focus or being minimised pauses the game (1, the default) or not (0).
bool ReadPauseWhenInactive();
bool SavePauseWhenInactive(bool pause);

// What the window's note says of a sound choice: "music 70%", "effects
// muted"...
std::string VolumeNote(const char* what, int percent, bool mute);

}  // namespace host
