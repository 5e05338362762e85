// What the program hands the host for a run's reports and for the window's notes:
// the writer of the game's state (--state-out), the game's invariant check
// (--check-invariants) and the getter of what a player can see of the game.
#include "host/backend.h"

namespace host {
namespace {

STATE_WRITER gStateWriter = nullptr;
INVARIANT_CHECK gInvariantCheck = nullptr;
GAME_VIEW gGameView = nullptr;

}  // namespace

STATE_WRITER StateWriter() { return gStateWriter; }

INVARIANT_CHECK InvariantCheck() { return gInvariantCheck; }

GAME_VIEW GameView() { return gGameView; }

}  // namespace host

void HostSetStateWriter(STATE_WRITER writer) { host::gStateWriter = writer; }

void HostSetInvariantCheck(INVARIANT_CHECK check) { host::gInvariantCheck = check; }

void HostSetGameView(GAME_VIEW view) { host::gGameView = view; }
