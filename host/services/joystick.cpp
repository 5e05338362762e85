// Joysticks: device count, capabilities, position queries and capture, over
// the backend's sticks (x positions 0 ... 65535).
#include <cstdio>
#include <cstring>

#include "host/backend.h"
#include "host/mmsystem.h"

namespace {

constexpr UINT kLargestPosition = 65535;
constexpr UINT kButtons = 4;

bool Known(UINT joyId) { return joyId < host::ActiveBackend().JoystickCount(); }

}  // namespace

UINT joyGetNumDevs() { return host::ActiveBackend().JoystickCount(); }

UINT joyGetDevCapsA(UINT joyId, JOYCAPSA* caps, UINT size) {
  if (!caps || size < sizeof(JOYCAPSA) || !Known(joyId)) return JOYERR_PARMS;
  std::memset(caps, 0, sizeof *caps);
  std::snprintf(caps->szPname, sizeof caps->szPname, "Joystick %u", joyId + 1);
  caps->wXmax = kLargestPosition;
  caps->wYmax = kLargestPosition;
  caps->wNumButtons = kButtons;
  return JOYERR_NOERROR;
}

UINT joyGetPos(UINT joyId, JOYINFO* info) {
  if (!info || !Known(joyId)) return JOYERR_PARMS;
  return host::ActiveBackend().JoystickPosition(joyId, info) ? JOYERR_NOERROR : JOYERR_UNPLUGGED;
}

UINT joySetCapture(HWND window, UINT joyId, UINT period, BOOL changed) {
  (void)period;
  (void)changed;
  if (!window || !Known(joyId)) return JOYERR_PARMS;
  host::ActiveBackend().CaptureJoystick(window, joyId);
  HostRecordEvent("joycapture", std::to_string(joyId));
  return JOYERR_NOERROR;
}
