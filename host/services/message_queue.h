// The main thread's message queue, as the rest of host/ reaches it.
#pragma once

namespace host {

// Empties the queue and forgets an earlier quit: a new main window starts afresh.
void ResetQueue();

// True when nothing waits: no message and no quit.
bool QueueIdle();

// A check the queue makes whenever it is polled empty, after the backend's
// input (PeekMessageA, WaitMessage): the sequencer sets its own the first time
// it is sent a command, to end by the clock a tune nobody hears. Null: none.
// The game's thread only.
typedef void (*QUEUE_POLL)();
void SetQueuePoll(QUEUE_POLL poll);

// Makes the check, when one is set.
void PollQueue();

}  // namespace host
