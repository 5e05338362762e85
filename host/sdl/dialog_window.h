// The open dialog as a plain ImGui window over the game: its caption, its
// texts and its push buttons. Drawn by the drawing thread; what the player does
// is collected for the game's thread, which runs the dialog's procedure.
#pragma once

#include "host/backend.h"

namespace host::sdl {

// What the player did in the dialog window since the game's thread last looked.
struct DialogAction {
  int ClickedId = -1;     // a push button, -1 for none
  bool CloseBox = false;  // the dialog window's close box
};

// Draws the dialog into the current ImGui frame, centred over the window, and
// records a button click or the close box in *action.
void DrawDialogWindow(const DialogRun& dialog, DialogAction* action);

}  // namespace host::sdl
