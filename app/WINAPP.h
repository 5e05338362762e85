// The instance record of the program and the entry points of its main window.
#pragma once

#include "host/types.h"

struct WINAPP {
  HINSTANCE hInstance;  // the program's resources; dialogs are made from it
  HINSTANCE hPrevInst;
  int cmdShow;  // stored only
};

extern WINAPP WinApp;

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInst, const char* cmdString, int cmdShow);
LRESULT WndProc(HWND hWindow, UINT message, WPARAM wParam, LPARAM lParam);
int AppIdle(HWND hWnd);
// The menu command a game controller's Start button stands for now (ours: the
// original knew no pads): Game > New in the title and invasion modes, Game >
// Pause in play. Reads the mode only.
UINT StartButtonCommand();
