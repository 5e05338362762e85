// The message queue of the main thread: posting (from any thread), polling,
// dispatching and sending, the quit message and the idle wait.
#include "host/message_queue.h"

#include <deque>
#include <mutex>

#include "host/backend.h"
#include "host/dialog_stack.h"
#include "host/mci.h"
#include "host/recorder.h"
#include "host/window.h"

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

bool QueueIdle() {
  Queue& queue = TheQueue();
  std::lock_guard<std::mutex> hold(queue.Lock);
  return queue.Messages.empty() && !queue.QuitPosted;
}

void Push(const MSG& msg) {
  Queue& queue = TheQueue();
  std::lock_guard<std::mutex> hold(queue.Lock);
  queue.Messages.push_back(msg);
}

}  // namespace

void ResetQueue() {
  Queue& queue = TheQueue();
  std::lock_guard<std::mutex> hold(queue.Lock);
  queue.Messages.clear();
  queue.QuitPosted = false;
  queue.QuitCode = 0;
}

void PostToQueue(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // No time stamp here: the clock belongs to the main thread.
  Push(MSG{window, message, wParam, lParam, 0});
}

}  // namespace host

BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMsg) {
  if (!msg) return FALSE;
  bool remove = (removeMsg & PM_REMOVE) != 0;
  if (host::TakeMessage(msg, window, filterMin, filterMax, remove)) return TRUE;
  host::ActiveBackend().PumpInput();
  host::PollSequencer();  // a tune nobody hears ends by the clock
  return host::TakeMessage(msg, window, filterMin, filterMax, remove) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
  (void)msg;
  return FALSE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  if (msg->hwnd == host::MainWindow()) {
    host::RecordWindowMessage(msg->message, msg->wParam, msg->lParam);
  }
  return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  host::Push(MSG{window, message, wParam, lParam, host::ActiveBackend().Milliseconds()});
  return TRUE;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window && window == host::MainWindow()) {
    return host::SendToMainWindow(message, wParam, lParam);
  }
  LRESULT result = 0;
  host::SendToDialog(window, message, wParam, lParam, &result);
  return result;
}

void PostQuitMessage(int exitCode) {
  host::Queue& queue = host::TheQueue();
  std::lock_guard<std::mutex> hold(queue.Lock);
  queue.QuitPosted = true;
  queue.QuitCode = exitCode;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)wParam;
  (void)lParam;
  if (message == WM_CLOSE) DestroyWindow(window);
  return 0;
}

BOOL WaitMessage() {
  // Without a main window nothing could ever arrive.
  host::Backend& backend = host::ActiveBackend();
  while (host::QueueIdle() && host::MainWindow()) {
    backend.PumpInput();
    host::PollSequencer();
    if (!host::QueueIdle()) break;
    backend.IdleUntil(backend.Milliseconds() + 1);
  }
  return TRUE;
}

void HostTickBegins() { host::NoteTickBegins(); }

void HostIdleUntil(DWORD dueMs) {
  host::NoteIdle();
  host::ActiveBackend().IdleUntil(dueMs);
}
