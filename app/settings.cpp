// The joystick setting: which stick steers the cannon, kept under JoyStick in
// section "Settings" of "Zorvites.ini", and the Game Settings dialog that picks it.
#include "app/settings.h"

#include <cstring>

#include "app/Zorvites.h"
#include "app/resource.h"
#include "host/dialog.h"
#include "host/mmsystem.h"
#include "host/profile.h"
#include "host/window.h"

namespace {

const char* const IniFile = "Zorvites.ini";
const char* const Section = "Settings";
const char* const Key = "JoyStick";

// Hands the stick's moves and buttons to `hWnd`, posted only when its position
// changes, and centres the cannon's dead zone on half its largest x. A failed
// capture is not looked at (a stick that is not there simply sends nothing);
// without capabilities to read, JoyCenter keeps its value rather than taking
// one from an unfilled record.
void CaptureJoystick(HWND hWnd, UINT joyId) {
  joySetCapture(hWnd, joyId, 0, TRUE);
  JOYCAPSA caps = {};
  if (joyGetDevCapsA(joyId, &caps, sizeof caps) == JOYERR_NOERROR) {
    JoyCenter = static_cast<int>(caps.wXmax / 2);
  }
}

// A stick that cannot be chosen has its radio button greyed. Run again after
// the joystick tool, it can only ever disable a button, never enable one.
void DisableMissingSticks(HWND hDlg) {
  if (joyGetNumDevs() == 0) {
    EnableWindow(GetDlgItem(hDlg, IDC_SET_JOY1), FALSE);
    EnableWindow(GetDlgItem(hDlg, IDC_SET_JOY2), FALSE);
    return;
  }
  JOYINFO info;
  if (joyGetPos(JOYSTICKID1, &info) != JOYERR_NOERROR) {
    EnableWindow(GetDlgItem(hDlg, IDC_SET_JOY1), FALSE);
  }
  if (joyGetPos(JOYSTICKID2, &info) != JOYERR_NOERROR) {
    EnableWindow(GetDlgItem(hDlg, IDC_SET_JOY2), FALSE);
  }
}

// OK: the stick turned on is saved and captured for the main window at once.
// With neither on, nothing changes.
void SaveChoice(HWND hDlg) {
  HWND owner = GetParent(hDlg);
  if (IsDlgButtonChecked(hDlg, IDC_SET_JOY1)) {
    WritePrivateProfileStringA(Section, Key, "JOY1", IniFile);
    CaptureJoystick(owner, JOYSTICKID1);
  }
  if (IsDlgButtonChecked(hDlg, IDC_SET_JOY2)) {
    WritePrivateProfileStringA(Section, Key, "JOY2", IniFile);
    CaptureJoystick(owner, JOYSTICKID2);
  }
}

}  // namespace

// "JOY1" anywhere in the value wins over "JOY2"; the match is case-sensitive, and
// anything else (the default "NULL" included) leaves the keyboard alone in charge.
void ReadInitFile(HWND hWnd) {
  if (joyGetNumDevs() == 0) return;
  char value[50];
  GetPrivateProfileStringA(Section, Key, "NULL", value, sizeof value, IniFile);
  if (std::strstr(value, "JOY1")) {
    CaptureJoystick(hWnd, JOYSTICKID1);
  } else if (std::strstr(value, "JOY2")) {
    CaptureJoystick(hWnd, JOYSTICKID2);
  }
}

int SettingsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)lParam;
  if (message == WM_INITDIALOG) {
    DisableMissingSticks(hDlg);  // no radio button is on at opening, whatever the file holds
    return 0;
  }
  if (message != WM_COMMAND) return 0;
  switch (wParam) {
    case IDOK:
      SaveChoice(hDlg);
      EndDialog(hDlg, 1);
      break;
    case IDCANCEL:  // also the close box
      EndDialog(hDlg, 1);
      break;
    case IDC_SET_RESOLUTION:
      WinExec("Control Desk.cpl", SW_SHOW);
      break;
    case IDC_SET_CONFIGURE:
      WinExec("joy.cpl", SW_SHOWNORMAL);
      // The tool has only just started, so this test sees the sticks as they were.
      SendMessageA(hDlg, WM_INITDIALOG, 0, 0);
      break;
    default:
      break;
  }
  return 0;
}
