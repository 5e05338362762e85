// The host's pause state and the game's clock that stands still while it holds.
#include "host/comforts/pause.h"

#include <cstdint>

namespace host {

const char* const kPausedNote = "Paused - P or Start goes on";

void PauseState::Set(PauseReason reason, bool on, DWORD wallMs, DWORD sinceMs) {
  bool wasFrozen = Frozen();
  if (on) {
    reasons_ |= unsigned(reason);
  } else {
    reasons_ &= ~unsigned(reason);
  }
  if (!wasFrozen && Frozen()) {
    // Never from after now, nor from before the last freeze ended.
    DWORD since = int32_t(wallMs - sinceMs) >= 0 ? sinceMs : wallMs;
    frozenAt_ = !thawed_ || int32_t(since - thawedAt_) >= 0 ? since : thawedAt_;
  }
  if (wasFrozen && !Frozen()) {
    standing_ += wallMs - frozenAt_;
    thawedAt_ = wallMs;
    thawed_ = true;
  }
}

DWORD PauseState::GameMs(DWORD wallMs) const { return (Frozen() ? frozenAt_ : wallMs) - standing_; }

std::string PauseState::Describe() const {
  std::string text;
  if (Has(PauseReason::Player)) text = "player";
  if (Has(PauseReason::Menu)) text += text.empty() ? "menu" : " menu";
  return text;
}

}  // namespace host
