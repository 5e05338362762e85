// The main thread's message queue as the game sees it: polling, posting, the
// quit message, and the frame loop's pace and idle wait. Delivering a message
// to a window is the window service's part (host/window.h).
#pragma once

#include "host/types.h"

#define WM_QUIT 0x0012
#define PM_REMOVE 0x0001

// Polling never blocks. WM_QUIT is returned once the queue holds nothing else
// after PostQuitMessage.
BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMsg);
BOOL TranslateMessage(const MSG* msg);
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Idle wait of the frame loop: returns when the clock reads at least dueMs or
// when input is waiting, whichever comes first. The real host sleeps; the
// scripted host moves its virtual clock on to the next tick.
void HostIdleUntil(DWORD dueMs);

// The frame loop runs a tick now: the host counts the game's ticks by this call.
void HostTickBegins();

// The frame loop's pace: a tick runs when more than this many milliseconds
// have passed since the last one. 4 at the default speed of 200 ticks per
// second; the player's choice of speed (host/comforts/game_speed.h) makes it longer.
int HostTickGap();
