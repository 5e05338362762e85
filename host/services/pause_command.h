// Game > Pause, seen as it is dispatched to the main window: the game lists it
// and does nothing with it, and the host pauses on it (host/comforts/pause.h).
// Internal to host/.
#pragma once

#include "host/types.h"

namespace host {

// The game's Game > Pause menu command (IDM_PAUSE of the game's resources).
constexpr UINT kPauseCommand = 3;

// A message dispatched to the main window: when it is Game > Pause, the
// backend writes the event line "pause asked" and is told (Backend::PauseAsked).
void NotePauseCommand(UINT message, WPARAM wParam);

}  // namespace host
