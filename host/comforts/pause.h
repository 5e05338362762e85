// The host's pause: why the game stands still (the player's pause, a menu of
// the bar held open), and the game's clock that stands still with it. Beside
// the rules: the game never learns of it. Game > Pause reaches it through
// host/services/pause_command.h.
#pragma once

#include <string>

#include "host/types.h"

namespace host {

// What the window's note says while the player's pause holds.
extern const char* const kPausedNote;

enum class PauseReason : unsigned {
  Player = 1,  // P, the Pause key, Game > Pause, or the window losing the focus
  Menu = 2,    // a drop-down of the menu bar is open
};

// The reasons the game stands still, and the game's clock: the wall clock
// less every stretch of time during which some reason held. Once the last
// reason ends the game's clock goes on from the moment it stood still, so no
// tick is owed for the time it stood.
class PauseState {
 public:
  // Sets or clears `reason` at `wallMs` (a clock that only goes forward;
  // whole milliseconds, which may wrap as DWORD does). A freeze that begins
  // counts from `sinceMs` (at most wallMs): the last moment the game read its
  // clock, so that its clock never goes back and no tick falls due in between.
  void Set(PauseReason reason, bool on, DWORD wallMs, DWORD sinceMs);
  void Set(PauseReason reason, bool on, DWORD wallMs) { Set(reason, on, wallMs, wallMs); }
  bool Has(PauseReason reason) const { return (reasons_ & unsigned(reason)) != 0; }
  // True while any reason holds: the game's clock stands still.
  bool Frozen() const { return reasons_ != 0; }

  // The game's clock at `wallMs`: it has stood still since the freeze began.
  DWORD GameMs(DWORD wallMs) const;
  // The wall clock's reading at which the game's clock reads `gameMs`, while
  // it runs.
  DWORD WallMs(DWORD gameMs) const { return gameMs + standing_; }
  // Every millisecond the game's clock has stood still, the current stretch not included.
  DWORD StoodMs() const { return standing_; }

  // "player", "menu", "player menu" or "" for the reasons holding now.
  std::string Describe() const;

 private:
  unsigned reasons_ = 0;
  DWORD frozenAt_ = 0;   // the wall clock when the current freeze began
  DWORD standing_ = 0;   // the milliseconds of the freezes that have ended
  DWORD thawedAt_ = 0;   // the wall clock when the last freeze ended
  bool thawed_ = false;  // some freeze has ended
};

}  // namespace host
