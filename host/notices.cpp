// What the program tells the player or the system outside its window: message
// boxes, beeps, the screen-saver switch and the (logged) launch of settings tools.
#include "host/backend.h"
#include "host/profile.h"
#include "host/window.h"

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
  (void)owner;
  const char* shownText = text ? text : "";
  const char* shownCaption = caption ? caption : "";
  HostRecordEvent("msgbox", std::string(shownCaption) + " | " + shownText);
  host::ActiveBackend().ShowMessageBox(shownText, shownCaption, type);
  return IDOK;
}

BOOL MessageBeep(UINT type) {
  host::ActiveBackend().Beep(type);
  return TRUE;
}

BOOL SystemParametersInfoA(UINT action, UINT param, void* pvParam, UINT winIni) {
  (void)pvParam;
  (void)winIni;
  if (action != SPI_SETSCREENSAVEACTIVE) return FALSE;
  bool enabled = param != 0;
  HostRecordEvent("screensaver", enabled ? "on" : "off");
  host::ActiveBackend().SetScreenSaver(enabled);
  return TRUE;
}

// No settings tool of another system is started here: the launch is only
// recorded, and reported as started (a value above 31 means success).
UINT WinExec(const char* cmdLine, UINT cmdShow) {
  (void)cmdShow;
  HostRecordEvent("launch", cmdLine ? cmdLine : "");
  return 33;
}
