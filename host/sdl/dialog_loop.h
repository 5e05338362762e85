// The nested loop of a modal dialog in the real window: the player's input
// goes to the dialog, the main window keeps its paint, size, joystick and
// sequencer messages, and no tick runs until the dialog has ended.
#pragma once

#include <functional>

#include "host/backend.h"
#include "host/sdl/pad_button.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace host::sdl {

class Screen;
class MonotonicClock;

struct DialogLoopHost {
  Screen* View = nullptr;
  MonotonicClock* Clock = nullptr;
  // An event the dialog does not take itself (window, joystick and game
  // controller events, a request to quit). Returns true when it asks the main
  // window to close. A game controller's button pressed is told in *pad, for
  // the dialog to take (PadButton::None for anything else).
  std::function<bool(const SDL_Event&, PadButton* pad)> OtherEvent;
  // A key the host keeps for itself (the full-screen switch) before the dialog
  // sees it. Returns true when it took the key.
  std::function<bool(const SDL_KeyboardEvent&)> HostKey;
  // True once the program is to end: the dialog then gets its close box, and
  // if that leaves it open it is ended with 0.
  std::function<bool()> Ending;
  // Under the UI lock, once a pass: what the host shows beside the dialog
  // (the notes, the window's title) follows the wall clock meanwhile.
  std::function<void()> EachPass;
};

// Shows the dialog over the game and runs it until it has ended (WM_INITDIALOG
// has been sent already). Only key presses that begin while it is open act on
// it: keys already down at its opening are ignored until they are let go.
// Returns true when the main window was asked to close
// meanwhile, or the program is ending; the dialog then got its close box.
bool RunDialogLoop(DialogRun& dialog, const DialogLoopHost& host);

// Sends the main window what it still receives while a modal loop runs: paint,
// size and activation, and the joystick and sequencer notifications.
void DispatchWhileModal();

}  // namespace host::sdl
