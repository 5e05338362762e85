// What the program hands the host for a run's reports: the writer of the game's
// state (--state-out) and the game's invariant check (--check-invariants).
#include "host/backend.h"

namespace host {
namespace {

STATE_WRITER gStateWriter = nullptr;
INVARIANT_CHECK gInvariantCheck = nullptr;

}  // namespace

STATE_WRITER StateWriter() { return gStateWriter; }

INVARIANT_CHECK InvariantCheck() { return gInvariantCheck; }

}  // namespace host

void HostSetStateWriter(STATE_WRITER writer) { host::gStateWriter = writer; }

void HostSetInvariantCheck(INVARIANT_CHECK check) { host::gInvariantCheck = check; }
