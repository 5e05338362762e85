// The main thread's message queue, as the rest of host/ reaches it. Internal to host/.
#pragma once

namespace host {

// Empties the queue and forgets an earlier quit: a new main window starts afresh.
void ResetQueue();

// True when nothing waits: no message and no quit.
bool QueueIdle();

}  // namespace host
