// The main thread's message queue. Internal to host/.
#pragma once

namespace host {

// Empties the queue and forgets an earlier quit: a new main window starts afresh.
void ResetQueue();

}  // namespace host
