// The joystick setting: read at start-up, chosen in the Game Settings dialog,
// and the capture that sends the chosen stick's moves and buttons to the window.
#pragma once

#include "host/types.h"

// Reads the key JoyStick of section "Settings" in "Zorvites.ini" and captures the
// joystick it names for hWnd, taking JoyCenter from it. Does nothing when the
// host has no joystick support or the value names no joystick.
void ReadInitFile(HWND hWnd);

// The Game Settings dialog (template 3): joystick 1 or 2, saved and captured at
// once on OK; two buttons for the host's display and joystick tools. Returns 0.
int SettingsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
