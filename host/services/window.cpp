// The one main window: its class, creation and destruction, delivering
// messages to it and to open dialogs, painting, its client area, resources it
// loads, focus and parents.
#include "host/window.h"

#include <strings.h>

#include <string>
#include <vector>

#include "host/backend.h"
#include "host/outputs/recorder.h"
#include "host/resource.h"
#include "host/services/dialog_stack.h"
#include "host/services/message_queue.h"
#include "host/services/notices.h"
#include "host/services/pause_command.h"
#include "host/services/screen_context.h"

namespace host {
namespace {

struct WindowClass {
  std::string Name;
  WNDCLASSA Class;
};

struct MainWindowRecord {
  WNDPROC Proc = nullptr;
  bool Open = false;
  bool Shown = false;
  bool Destroying = false;  // WM_DESTROY is being handled
};

std::vector<WindowClass>& Classes() {
  static std::vector<WindowClass> classes;
  return classes;
}

MainWindowRecord gMain;

// The frame and menu bar of the original window: its outer size 508 x 547
// leaves a 500 x 500 game view.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 47;

const WindowClass* FindClass(const char* name) {
  if (!name) return nullptr;
  for (const WindowClass& entry : Classes()) {
    if (strcasecmp(entry.Name.c_str(), name) == 0) return &entry;
  }
  return nullptr;
}

// A resource named by number (MAKEINTRESOURCE); names given as text are not used.
bool ResourceNumber(const char* name, int* id) {
  uintptr_t value = reinterpret_cast<uintptr_t>(name);
  if (value > 0xFFFF) return false;
  *id = static_cast<int>(value);
  return true;
}

int ViewExtent(int outer, int frame) { return outer > frame ? outer - frame : 500; }

// Dummies for the handles the game asks for but never uses here.
int gArrowCursor;
int gStockBrush;

}  // namespace

HWND MainWindow() { return gMain.Open ? &gMain : nullptr; }

LRESULT SendToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!gMain.Open || !gMain.Proc) return 0;
  return gMain.Proc(&gMain, message, wParam, lParam);
}

}  // namespace host

BOOL RegisterClassA(const WNDCLASSA* wndClass) {
  if (!wndClass || !wndClass->lpszClassName || !wndClass->lpfnWndProc) return FALSE;
  if (host::FindClass(wndClass->lpszClassName)) return FALSE;
  host::Classes().push_back({wndClass->lpszClassName, *wndClass});
  return static_cast<BOOL>(host::Classes().size());
}

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                     int x, int y, int width, int height, HWND parent, HMENU menu,
                     HINSTANCE instance, void* param) {
  (void)exStyle;
  (void)style;
  (void)x;
  (void)y;
  (void)parent;
  (void)instance;
  (void)param;
  const host::WindowClass* windowClass = host::FindClass(className);
  if (!windowClass || host::gMain.Open) return nullptr;

  host::WindowSetup setup;
  setup.Title = windowName ? windowName : "";
  setup.ViewWidth = host::ViewExtent(width, host::kFrameWidth);
  setup.ViewHeight = host::ViewExtent(height, host::kFrameHeight);
  setup.Menu = static_cast<const MENU_RESOURCE*>(menu);
  setup.Icon = static_cast<const BITMAP_RESOURCE*>(windowClass->Class.hIcon);
  host::ResetQueue();
  bool opened = host::ActiveBackend().OpenWindow(setup);
  host::EndProfileStretch();  // the window's settings are read: let them go
  if (!opened) return nullptr;

  host::gMain.Proc = windowClass->Class.lpfnWndProc;
  host::gMain.Open = true;
  host::gMain.Shown = false;
  host::SendToMainWindow(WM_CREATE, 0, 0);
  return host::MainWindow();
}

BOOL ShowWindow(HWND window, int cmdShow) {
  (void)cmdShow;
  if (!window || window != host::MainWindow()) return FALSE;
  BOOL wasShown = host::gMain.Shown ? TRUE : FALSE;
  host::gMain.Shown = true;
  host::ActiveBackend().ShowWindow();
  return wasShown;
}

BOOL UpdateWindow(HWND window) {
  if (!window || window != host::MainWindow()) return FALSE;
  host::SendToMainWindow(WM_PAINT, 0, 0);
  return TRUE;
}

BOOL DestroyWindow(HWND window) {
  if (!window || window != host::MainWindow() || host::gMain.Destroying) return FALSE;
  host::gMain.Destroying = true;
  host::SendToMainWindow(WM_DESTROY, 0, 0);
  host::gMain.Destroying = false;
  host::gMain.Open = false;
  host::gMain.Shown = false;
  host::ActiveBackend().CloseWindow();
  return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  if (msg->hwnd == host::MainWindow()) {
    host::RecordWindowMessage(msg->message, msg->wParam, msg->lParam);
    host::NotePauseCommand(msg->message, msg->wParam);
  }
  return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window && window == host::MainWindow()) {
    return host::SendToMainWindow(message, wParam, lParam);
  }
  LRESULT result = 0;
  host::SendToDialog(window, message, wParam, lParam, &result);
  return result;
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
    host::PollQueue();
    host::EndProfileStretch();
    if (!host::QueueIdle()) break;
    backend.IdleUntil(backend.Milliseconds() + 1);
  }
  return TRUE;
}

HDC GetDC(HWND window) {
  (void)window;
  return &host::MainScreenContext();
}

int ReleaseDC(HWND window, HDC dc) {
  (void)window;
  return dc == &host::MainScreenContext() ? 1 : 0;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  HDC dc = GetDC(window);
  if (paint) {
    paint->hdc = dc;
    paint->fErase = FALSE;
    GetClientRect(window, &paint->rcPaint);
  }
  return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
  (void)window;
  (void)paint;
  return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  (void)window;
  if (!rect) return FALSE;
  int width = 0, height = 0;
  host::ActiveBackend().ViewSize(&width, &height);
  *rect = RECT{0, 0, width, height};
  return TRUE;
}

HMENU LoadMenuA(HINSTANCE instance, const char* name) {
  int id = 0;
  if (!host::ResourceNumber(name, &id)) return nullptr;
  return const_cast<MENU_RESOURCE*>(FindMenuResource(instance, id));
}

HICON LoadIconA(HINSTANCE instance, const char* name) {
  int id = 0;
  if (!host::ResourceNumber(name, &id)) return nullptr;
  return const_cast<BITMAP_RESOURCE*>(FindBitmapResource(instance, id));
}

HCURSOR LoadCursorA(HINSTANCE instance, const char* name) {
  (void)instance;
  (void)name;
  return &host::gArrowCursor;
}

HBRUSH GetStockBrush(int brush) {
  (void)brush;
  return &host::gStockBrush;
}

HWND GetFocus() {
  HWND dialog = host::InnermostDialog();
  if (!dialog) return host::MainWindow();
  HWND control = host::FocusedControl(dialog);
  return control ? control : dialog;
}

HWND SetFocus(HWND window) {
  HWND previous = GetFocus();
  host::FocusDialogControl(window);
  return previous;
}

HWND GetParent(HWND window) {
  HWND parent = nullptr;
  host::DialogParent(window, &parent);
  return parent;
}
