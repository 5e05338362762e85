// The window's pause and its Options menu in one place: the host's pause state
// with the game's clock that stands still while it holds, the keys P, Pause and
// M, the Options menu's choices applied at once and kept in the settings file,
// and the note that says the game is paused. Game's thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/comforts/pause.h"
#include "host/comforts/sound_settings.h"
#include "host/sdl/options_menu.h"
#include "host/types.h"

namespace host::sdl {

class AudioOut;
class Screen;
class Screenshots;
class TitleNote;
class VideoMode;

class ComfortControls {
 public:
  // What the controls act on; each must outlive them.
  struct Parts {
    AudioOut* Audio = nullptr;
    Screen* View = nullptr;
    VideoMode* Video = nullptr;
    Screenshots* Shots = nullptr;
    TitleNote* Note = nullptr;
    int ViewWidth = 0;  // the game's picture, for the screenshots' fit
    int ViewHeight = 0;
    // The wall clock's reading when the game last read its clock or went idle,
    // whichever came later: a freeze counts from there.
    std::function<DWORD()> FreezeFrom;
    // Writes an event line of the run's outputs: "freeze player after N ticks",
    // "freeze off after N ticks" (N: the ticks run so far).
    std::function<void(const char* kind, const std::string& details)> Record;
  };

  // Reads the sound choices and the pause on a lost focus from the settings
  // file and applies the levels.
  void Start(Parts parts);

  // The game's clock at the wall clock's `wallMs`, and the wall clock's
  // reading at which the game's clock will read `gameDueMs`.
  DWORD GameMs(DWORD wallMs) const { return pause_.GameMs(wallMs); }
  DWORD WallMs(DWORD gameDueMs) const { return pause_.WallMs(gameDueMs); }
  bool Frozen() const { return pause_.Frozen(); }
  // While the player's pause holds, no key, button or stick reaches the game.
  bool PlayerPaused() const { return pause_.Has(PauseReason::Player); }

  // P and Pause toggle the player's pause, M the mute; true for those keys
  // (their releases too), which the game never sees.
  bool TakeKey(UINT vk, bool down, bool repeat, double now, DWORD wallMs);
  void TogglePause(DWORD wallMs);
  // The window lost the focus or was minimised: the player's pause, when the
  // option is on. Coming back never resumes by itself.
  void Inactive(DWORD wallMs);
  // The game's clock stands still while a drop-down of the menu bar is open.
  void FollowMenu(bool open, DWORD wallMs);

  // Applies a choice of the Options menu and keeps it.
  void Apply(const OptionChoice& choice, double now);
  // What the Options menu shows now.
  OptionsView View() const;
  // The lasting note over the picture while the player has paused; none else.
  std::optional<std::string> PausedNote() const;

 private:
  void SetPaused(PauseReason reason, bool on, DWORD wallMs);
  void ApplySound();
  void ApplySoundChoice(const OptionChoice& choice, double now);
  void ApplyVideoChoice(const OptionChoice& choice, double now);

  Parts parts_;
  PauseState pause_;
  SoundSettings sound_;
  bool pauseWhenInactive_ = true;
};

}  // namespace host::sdl
