// Where an open dialog's window goes in the main window, and how large it is
// drawn: at its template's size in dialog units of its font, or smaller until
// it fits the client area below the menu bar. Drawing thread, inside an ImGui frame.
#pragma once

#include "host/sdl/dialog_window.h"

namespace host::sdl {

// How the dialog is drawn in this frame.
struct DialogPlace {
  DialogUnits Units;       // of the dialog font at FontScale
  float FontScale = 1.0f;  // the dialog font's scale: its point size, times the fit
  float Scale = 1.0f;      // the UI's scale times the fit: for pictures and focus marks
};

// Sets the position, size and size limits of the next ImGui window, the
// dialog's, titled `title`. It opens where its template asks; a new scale or
// client area places it anew, at its template's size; dragged past the
// area's edge it is moved back inside.
DialogPlace PlaceDialog(DialogView& view, const DialogLook& look, ImFont* font, const char* title);

}  // namespace host::sdl
