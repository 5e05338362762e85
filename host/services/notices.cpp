// What the program tells the player or the system outside its window: message
// boxes (a failed save of the settings among them), beeps and the screen-saver
// switch. A failure already told in the run is not told again.
#include "host/services/notices.h"

#include <string>

#include "host/backend.h"
#include "host/settings/profile_session.h"
#include "host/window.h"

namespace host {
namespace {

bool gQuiet = false;  // the next beep and box repeat a failure told before

}  // namespace

void EndProfileStretch() {
  std::string notice = SaveProfileStretch();
  if (notice.empty()) return;
  MessageBoxA(nullptr, notice.c_str(), "Zorvites", MB_OK | MB_ICONEXCLAMATION);
}

void QuietNextReport() { gQuiet = true; }

void EndQuietReport() { gQuiet = false; }

}  // namespace host

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
  (void)owner;
  host::EndProfileStretch();  // never hold the settings while the player reads
  if (host::gQuiet) {
    host::gQuiet = false;
    return IDOK;
  }
  const char* shownText = text ? text : "";
  const char* shownCaption = caption ? caption : "";
  HostRecordEvent("msgbox", std::string(shownCaption) + " | " + shownText);
  host::ActiveBackend().ShowMessageBox(shownText, shownCaption, type);
  return IDOK;
}

BOOL MessageBeep(UINT type) {
  if (!host::gQuiet) host::ActiveBackend().Beep(type);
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
