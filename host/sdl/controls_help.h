// The Controls help (Help > Controls..., F1): a window over the game listing
// every key, button and pad control, drawn with ImGui by the drawing thread in
// the look of the dialogs, and run as a modal loop on the game's thread, so
// that no tick runs while it is open, as for the game's own dialogs.
#pragma once

#include "host/sdl/dialog_loop.h"
#include "host/sdl/note_overlay.h"
#include "host/types.h"

struct ImFont;
union SDL_Event;

namespace host::sdl {

// The menu command of Help > Controls...: the host's own, never posted to the
// game (its commands are small numbers).
constexpr UINT kControlsHelpCommand = 0xF101;

// The open help, shared under the UI lock.
struct HelpView {
  bool CloseAsked = false;  // its close box or Close button was clicked
};

// Draws the help into the current ImGui frame, centred over the picture
// (`area`, in output pixels) and no larger than it, in `font` (null: ImGui's
// current font). Drawing thread, under the UI lock.
void DrawControlsHelp(HelpView& view, ImFont* font, const NoteArea& area);

// Whether `event` closes the help: Escape or F1 pressed (not a key's repeat),
// or a game controller's east face button.
bool ClosesHelp(const SDL_Event& event);

// Shows the help and runs it until Escape, F1, the pad's east button, its
// close box or Close button ends it. The host's hooks are those of a dialog:
// its window events go on, the full-screen keys still work. Returns true when
// the main window was asked to close meanwhile, or the program is ending.
bool RunControlsHelp(const DialogLoopHost& host);

}  // namespace host::sdl
