// Window and message services: the main window, its message queue, painting,
// message boxes and the screen-saver switch, with the numeric message and key
// values the game uses.
#pragma once

#include "host/messages.h"
#include "host/types.h"

// Window messages.
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111

// WM_ACTIVATE states (low word of wParam).
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// Virtual keys.
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_F1 0x70
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F11 0x7A
#define VK_F12 0x7B

// Window class and window styles.
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define WS_OVERLAPPEDWINDOW 0x00CF0000
#define CW_USEDEFAULT ((int)0x80000000)
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define LTGRAY_BRUSH 1

// Message boxes and beeps.
#define MB_OK 0x00000000
#define MB_ICONHAND 0x00000010
#define MB_ICONEXCLAMATION 0x00000030
#define MB_ICONINFORMATION 0x00000040
#define IDOK 1
#define IDCANCEL 2

// Screen saver switch.
#define SPI_SETSCREENSAVEACTIVE 0x0011
#define SPIF_UPDATEINIFILE 0x0001

struct WNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  const char* lpszMenuName;
  const char* lpszClassName;
};

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
};

// Registers a window class; returns nonzero on success.
BOOL RegisterClassA(const WNDCLASSA* wndClass);

// Creates the main window. The window procedure receives WM_CREATE before this
// returns. The outer size (width, height) includes the frame and the menu bar;
// the host sizes the game view so that the client area keeps the proportions of
// the original window. Returns null when the window cannot be made.
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                     int x, int y, int width, int height, HWND parent, HMENU menu,
                     HINSTANCE instance, void* param);
BOOL ShowWindow(HWND window, int cmdShow);
BOOL UpdateWindow(HWND window);   // sends WM_PAINT at once
BOOL DestroyWindow(HWND window);  // sends WM_DESTROY, then the window is gone

// Delivering messages to windows: the main window's procedure or an open dialog.
LRESULT DispatchMessageA(const MSG* msg);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Returns once a message waits for the main window (at once when there is none).
BOOL WaitMessage();

HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
BOOL GetClientRect(HWND window, RECT* rect);  // the game view below the menu bar

HMENU LoadMenuA(HINSTANCE instance, const char* name);
HICON LoadIconA(HINSTANCE instance, const char* name);
HCURSOR LoadCursorA(HINSTANCE instance, const char* name);
HBRUSH GetStockBrush(int brush);

// The control of the innermost open dialog that has the keyboard focus (the
// dialog itself before any has), else the main window.
HWND GetFocus();
// Gives the keyboard focus to a control of an open dialog; other windows keep
// it where it is. Returns the window that had it.
HWND SetFocus(HWND window);
HWND GetParent(HWND window);

// A modal box; the program continues after the player dismisses it. Returns IDOK.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);
BOOL MessageBeep(UINT type);

// SPI_SETSCREENSAVEACTIVE with param FALSE switches the screen saver off.
BOOL SystemParametersInfoA(UINT action, UINT param, void* pvParam, UINT winIni);
