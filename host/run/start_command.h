// The menu command the game controller's Start button stands for, as the game
// tells it. Internal to host/.
#pragma once

#include "host/types.h"

namespace host {

// The command the game's getter (HostSetStartCommand) gives now; 0 when the
// game set none or gives none.
UINT StartButtonCommand();

}  // namespace host
