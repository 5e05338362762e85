// The open dialog drawn with ImGui over the game's last frame, laid out from
// its template in dialog units of the dialog font. Drawn by the drawing thread
// under the UI lock; what the player does goes into the view's inputs for the
// game's thread, which runs the dialog's procedure.
#pragma once

#include "host/sdl/dialog_bitmaps.h"
#include "host/sdl/dialog_view.h"

struct ImFont;

namespace host::sdl {

struct DialogLook {
  ImFont* Font = nullptr;  // the dialog font at 8 points; null: ImGui's current font
  float Scale = 1;         // the UI's scale: pictures are shown this many times their size
  float ClientTop = 0;     // the top of the main window's client area, below the menu bar
  // In full screen: the game's picture, in window points, which every dialog
  // opens centred over (the screen beside it is black bars). Empty otherwise.
  float PictureMin[2] = {0, 0};
  float PictureMax[2] = {0, 0};
  SDL_Renderer* Renderer = nullptr;
  DialogBitmaps* Bitmaps = nullptr;
};

// The dialog's base units: the dialog font's average character width and cell height.
DialogUnits MeasureDialogUnits(ImFont* font);

// Draws the dialog into the current ImGui frame and records the player's
// clicks, typing and the close box in view.Inputs. The dialog stays inside the
// main window's client area: one too large for it is drawn smaller, with a
// smaller font, until it fits.
void DrawDialogWindow(DialogView& view, const DialogLook& look);

}  // namespace host::sdl
