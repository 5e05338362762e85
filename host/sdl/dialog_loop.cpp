// The modal loop of a dialog in the real window. Each pass takes the player's
// input under the UI lock, then hands it to the dialog's procedure without the
// lock (the procedure may open another dialog), then shows the dialog as the
// procedure left it.
#include "host/sdl/dialog_loop.h"

#include <SDL.h>

#include <cctype>
#include <deque>

#include "host/mmsystem.h"
#include "host/sdl/clock.h"
#include "host/sdl/held_keys.h"
#include "host/sdl/screen.h"
#include "host/services/notices.h"
#include "host/window.h"

namespace host::sdl {

namespace {

constexpr DWORD kDialogPollMs = 5;

int gLastSerial = 0;  // each dialog shown gets its own, so its window opens afresh

// The keys the dialog takes; false for any other.
bool DialogKeyOf(const SDL_KeyboardEvent& key, DialogKey* dialogKey) {
  switch (key.keysym.sym) {
    case SDLK_TAB:
      *dialogKey = (key.keysym.mod & KMOD_SHIFT) ? DialogKey::BackTab : DialogKey::Tab;
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      *dialogKey = DialogKey::Enter;
      return !key.repeat;
    case SDLK_ESCAPE:
      *dialogKey = DialogKey::Escape;
      return !key.repeat;
    case SDLK_SPACE:
      *dialogKey = DialogKey::Space;
      return !key.repeat;
    case SDLK_UP:
      *dialogKey = DialogKey::Up;
      return true;
    case SDLK_DOWN:
      *dialogKey = DialogKey::Down;
      return true;
    case SDLK_LEFT:
      *dialogKey = DialogKey::Left;
      return true;
    case SDLK_RIGHT:
      *dialogKey = DialogKey::Right;
      return true;
    default:
      return false;
  }
}

// Keys that never reach ImGui while a dialog is open: in a text field Escape
// would undo the typing and Enter and Tab would move on by ImGui's own rules.
bool IsDialogOnlyKey(SDL_Keycode key) {
  return key == SDLK_TAB || key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE;
}

bool IsUiOnlyEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return true;
    default:
      return false;
  }
}

void TakeKey(DialogView& view, const SDL_KeyboardEvent& key) {
  DialogKey dialogKey;
  if (!DialogKeyOf(key, &dialogKey)) return;
  // In a text field, Space and the arrows edit the text.
  bool textKey = dialogKey != DialogKey::Tab && dialogKey != DialogKey::BackTab &&
                 dialogKey != DialogKey::Enter && dialogKey != DialogKey::Escape;
  if (textKey && view.IsEdit(view.Focus)) return;
  view.PressKey(dialogKey);
}

// Under the UI lock: the keys down as the dialog opens, with the events that
// are waiting taken into account.
HeldKeys KeysDownNow() {
  SDL_PumpEvents();
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  std::vector<int> down;
  for (int scancode = 0; scancode < count; ++scancode) {
    if (state[scancode]) down.push_back(scancode);
  }
  return HeldKeys(std::move(down));
}

// A key held since the dialog opened: its presses and their text are dropped,
// and its release reaches only ImGui's key state. True for every other event.
bool PassesHeldKeys(HeldKeys& held, Screen& screen, const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return held.TakesPress(event.key.keysym.scancode);
    case SDL_KEYUP:
      if (!held.WasHeld(event.key.keysym.scancode)) return true;
      screen.ProcessUiEvent(event);
      return false;
    case SDL_TEXTINPUT:
      return held.TakesText();
    default:
      return true;
  }
}

// Alt or Ctrl held with a key makes it a command (Alt+G opens a menu in the
// window), never a letter in a field: the text such a key types is dropped.
// Only a character other than the key's own, which AltGr types on the right
// Alt key of many layouts ('@', '{', '€'), still goes in.
class ChordText {
 public:
  void KeyDown(const SDL_KeyboardEvent& key) {
    chord_ = (key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
    own_ = key.keysym.sym;
  }
  bool Passes(const SDL_TextInputEvent& text) const {
    if (!chord_) return true;
    bool single = text.text[0] != '\0' && text.text[1] == '\0';
    unsigned char typed = static_cast<unsigned char>(text.text[0]);
    bool ownLetter = single && typed < 0x80 && own_ >= 0 && own_ < 0x80 &&
                     std::tolower(typed) == std::tolower(own_);
    return !ownLetter;
  }

 private:
  bool chord_ = false;
  SDL_Keycode own_ = 0;
};

// A key that leaves the text field's text as it is (Enter, Tab, Escape) with
// text typed before it that ImGui holds until the drawing thread's next frame
// gives it to the field: the key and every event after it wait for that frame,
// so that Enter never takes a name without its last letters. A frame that does
// not come within kMostTextWaits polls lets the key go on all the same.
struct WaitingEvents {
  static constexpr int kMostTextWaits = 40;
  std::deque<SDL_Event> Events;
  int Waits = 0;

  bool Next(SDL_Event* event) {
    if (Events.empty()) return SDL_PollEvent(event) != 0;
    *event = Events.front();
    Events.pop_front();
    return true;
  }
  // True when `event` is to wait (it is kept, first in line).
  bool Holds(Screen& screen, const SDL_Event& event) {
    bool leavesText = event.type == SDL_KEYDOWN && IsDialogOnlyKey(event.key.keysym.sym);
    if (!leavesText || !screen.UiTextWaiting() || Waits >= kMostTextWaits) {
      Waits = 0;
      return false;
    }
    ++Waits;
    Events.push_front(event);
    return true;
  }
};

// Under the UI lock: every waiting event, to ImGui and the dialog's keys.
void PumpEvents(Screen& screen, DialogView& view, HeldKeys& held, WaitingEvents& waiting,
                ChordText& chords, const DialogLoopHost& host, bool* closeMain) {
  SDL_Event event;
  while (waiting.Next(&event)) {
    if (waiting.Holds(screen, event)) {
      screen.Nudge();
      return;
    }
    if (!PassesHeldKeys(held, screen, event)) continue;
    if (event.type == SDL_KEYDOWN) chords.KeyDown(event.key);
    if (event.type == SDL_TEXTINPUT && !chords.Passes(event.text)) continue;
    bool isKey = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
    if (isKey && host.HostKey && host.HostKey(event.key)) continue;
    if (!(isKey && IsDialogOnlyKey(event.key.keysym.sym))) screen.ProcessUiEvent(event);
    // The keyboard's caret comes back to a field as soon as the keyboard is used.
    if (event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) view.PadCaret = -1;
    PadButton pad = PadButton::None;
    if (event.type == SDL_KEYDOWN) {
      TakeKey(view, event.key);
    } else if (!IsUiOnlyEvent(event) && host.OtherEvent && host.OtherEvent(event, &pad)) {
      view.Inputs.push_back({DialogInput::CloseBox, 0, {}});
      *closeMain = true;
    }
    if (pad != PadButton::None) view.PressPad(pad);
  }
}

}  // namespace

void DispatchWhileModal() {
  const UINT ranges[][2] = {{WM_SIZE, WM_PAINT}, {MM_JOY1MOVE, MM_MCINOTIFY}};
  for (const auto& range : ranges) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, range[0], range[1], PM_REMOVE)) {
      if (msg.message == WM_QUIT) {  // for the program's own loop, after the dialog
        PostQuitMessage(static_cast<int>(msg.wParam));
        return;
      }
      DispatchMessageA(&msg);
    }
  }
}

bool RunDialogLoop(DialogRun& dialog, const DialogLoopHost& host) {
  Screen& screen = *host.View;
  DialogView view;
  view.Serial = ++gLastSerial;
  view.Publish(dialog);
  DialogView* outer = nullptr;
  HeldKeys held({});
  WaitingEvents waiting;
  ChordText chords;
  {
    auto hold = screen.LockUi();
    outer = screen.Dialog();
    screen.SetDialog(&view);
    held = KeysDownNow();
  }
  screen.Nudge();
  bool closeMain = false;
  while (!dialog.Ended) {
    std::vector<DialogInput> inputs;
    {
      auto hold = screen.LockUi();
      PumpEvents(screen, view, held, waiting, chords, host, &closeMain);
      inputs = view.TakeInputs();
      view.ReportFocus(dialog);
      if (host.EachPass) host.EachPass();
    }
    bool ending = host.Ending && host.Ending();
    if (ending) inputs.push_back({DialogInput::CloseBox, 0, {}});
    ApplyDialogInputs(dialog, inputs);
    if (ending) {
      closeMain = true;
      if (!dialog.Ended) {  // as the scripted runner ends a dialog its close box leaves open
        dialog.Ended = true;
        dialog.Result = 0;
      }
    }
    if (!dialog.Ended) {
      auto hold = screen.LockUi();
      view.Publish(dialog);
    }
    DispatchWhileModal();
    EndProfileStretch();  // what the procedure saved, before the wait
    host.Clock->SleepUntil(host.Clock->Milliseconds() + kDialogPollMs);
  }
  {
    auto hold = screen.LockUi();
    screen.SetDialog(outer);
  }
  screen.Nudge();
  return closeMain;
}

}  // namespace host::sdl
