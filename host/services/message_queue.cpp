// The message queue of the main thread: posting (from any thread), polling,
// the quit message and the idle wait. Delivery to windows is host/services/window.cpp's.
#include "host/services/message_queue.h"

#include <deque>
#include <mutex>

#include "host/backend.h"
#include "host/messages.h"
#include "host/outputs/recorder.h"
#include "host/services/notices.h"

namespace host {
namespace {

struct Queue {
  std::mutex Lock;
  std::deque<MSG> Messages;
  bool QuitPosted = false;
  int QuitCode = 0;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

QUEUE_POLL gPoll = nullptr;

bool InFilter(const MSG& msg, HWND window, UINT filterMin, UINT filterMax) {
  if (window && msg.hwnd != window) return false;
  if (filterMin == 0 && filterMax == 0) return true;
  return msg.message >= filterMin && msg.message <= filterMax;
}

// Takes (or copies) the first waiting message that passes the filter.
bool TakeMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove) {
  Queue& queue = TheQueue();
  std::lock_guard<std::mutex> hold(queue.Lock);
  for (auto it = queue.Messages.begin(); it != queue.Messages.end(); ++it) {
    if (!InFilter(*it, window, filterMin, filterMax)) continue;
    *msg = *it;
    if (remove) queue.Messages.erase(it);
    return true;
  }
  if (!queue.QuitPosted || !queue.Messages.empty()) return false;
  *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(queue.QuitCode), 0, 0};
  if (remove) queue.QuitPosted = false;
  return true;
}

void Push(const MSG& msg) {
  Queue& queue = TheQueue();
  std::lock_guard<std::mutex> hold(queue.Lock);
  queue.Messages.push_back(msg);
}

}  // namespace

bool QueueIdle() {
  Queue& queue = TheQueue();
  std::lock_guard<std::mutex> hold(queue.Lock);
  return queue.Messages.empty() && !queue.QuitPosted;
}

void ResetQueue() {
  Queue& queue = TheQueue();
  std::lock_guard<std::mutex> hold(queue.Lock);
  queue.Messages.clear();
  queue.QuitPosted = false;
  queue.QuitCode = 0;
}

void SetQueuePoll(QUEUE_POLL poll) { gPoll = poll; }

void PollQueue() {
  if (gPoll) gPoll();
}

void PostToQueue(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // No time stamp here: the clock belongs to the main thread.
  Push(MSG{window, message, wParam, lParam, 0});
}

}  // namespace host

BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMsg) {
  if (!msg) return FALSE;
  // The game hands control to the host here: its settings are saved and let go.
  host::EndProfileStretch();
  bool remove = (removeMsg & PM_REMOVE) != 0;
  if (host::TakeMessage(msg, window, filterMin, filterMax, remove)) return TRUE;
  host::ActiveBackend().PumpInput();
  host::PollQueue();          // a tune nobody hears ends by the clock
  host::EndProfileStretch();  // what the input changed (the window's size, the speed)
  return host::TakeMessage(msg, window, filterMin, filterMax, remove) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
  (void)msg;
  return FALSE;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  host::Push(MSG{window, message, wParam, lParam, host::ActiveBackend().Milliseconds()});
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  host::Queue& queue = host::TheQueue();
  std::lock_guard<std::mutex> hold(queue.Lock);
  queue.QuitPosted = true;
  queue.QuitCode = exitCode;
}

void HostTickBegins() { host::NoteTickBegins(); }

void HostIdleUntil(DWORD dueMs) {
  host::EndProfileStretch();
  host::NoteIdle();
  host::ActiveBackend().IdleUntil(dueMs);
}
