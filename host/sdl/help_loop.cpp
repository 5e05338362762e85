// The modal loop of the Controls help. Each pass takes the player's input under
// the UI lock (ImGui gets the mouse and keys; Escape, F1 and the pad's east
// button close the help), lets the main window have what it still receives,
// and sleeps a few milliseconds; the game's frame loop waits meanwhile.
#include <SDL.h>

#include "host/sdl/clock.h"
#include "host/sdl/controls_help.h"
#include "host/sdl/screen.h"
#include "host/services/notices.h"

namespace host::sdl {

namespace {

constexpr DWORD kHelpPollMs = 5;

// Under the UI lock: every waiting event. True when the help is to close;
// *closeMain is set when the main window was asked to close.
bool PumpHelpEvents(Screen& screen, const DialogLoopHost& host, bool* closeMain) {
  bool close = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    bool isKey = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
    if (isKey && host.HostKey && host.HostKey(event.key)) continue;
    close = close || ClosesHelp(event);
    bool escape = isKey && event.key.keysym.sym == SDLK_ESCAPE;
    if (!escape) screen.ProcessUiEvent(event);
    bool uiOnly = isKey || event.type == SDL_TEXTINPUT || event.type == SDL_MOUSEMOTION ||
                  event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                  event.type == SDL_MOUSEWHEEL;
    if (!uiOnly && host.OtherEvent && host.OtherEvent(event, nullptr)) {
      *closeMain = true;
      close = true;
    }
  }
  return close;
}

}  // namespace

bool ClosesHelp(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && !event.key.repeat) {
    SDL_Keycode key = event.key.keysym.sym;
    return key == SDLK_ESCAPE || key == SDLK_F1;
  }
  return event.type == SDL_CONTROLLERBUTTONDOWN && event.cbutton.button == SDL_CONTROLLER_BUTTON_B;
}

bool RunControlsHelp(const DialogLoopHost& host) {
  Screen& screen = *host.View;
  HelpView view;
  {
    auto hold = screen.LockUi();
    screen.SetHelp(&view);
  }
  screen.Nudge();
  bool closeMain = false;
  for (;;) {
    bool close = false;
    {
      auto hold = screen.LockUi();
      close = PumpHelpEvents(screen, host, &closeMain) || view.CloseAsked;
      if (host.EachPass) host.EachPass();
    }
    if (host.Ending && host.Ending()) closeMain = close = true;
    if (close) break;
    DispatchWhileModal();
    EndProfileStretch();
    host.Clock->SleepUntil(host.Clock->Milliseconds() + kHelpPollMs);
  }
  {
    auto hold = screen.LockUi();
    screen.SetHelp(nullptr);
  }
  screen.Nudge();
  return closeMain;
}

}  // namespace host::sdl
