// The screen drawing context of the main window: the palette selected into it
// and the emulated system palette that realising and animating change.
// Internal to host/services/.
#pragma once

#include "host/gdi.h"

namespace host {

struct ScreenContext {
  HPALETTE Selected = nullptr;    // the palette last selected (null: the default halftone one)
  PALETTEENTRY System[256] = {};  // the system palette as realising left it
};

// The one screen context of the main window (GetDC hands it out).
ScreenContext& MainScreenContext();

}  // namespace host
