// The first start of the game for this player: no settings file yet, so the
// window gives a hint of where the controls are explained.
#pragma once

namespace host {

// True when the settings folder holds no settings file (host::kSettingsFile)
// now: call it at start-up, before anything is saved.
bool SettingsFileMissing();

// The hint shown over the picture for a few seconds on a first start.
constexpr char kFirstStartNote[] = "F1: controls";
constexpr double kFirstStartSeconds = 6.0;

}  // namespace host
