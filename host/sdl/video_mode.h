// The player's display choices on the real window: how it opens (full screen,
// the remembered size, the fit of the picture), the keys that switch full
// screen (Alt+Enter, F11), and remembering a switch or a new window size in
// the settings file. Game's thread only.
#pragma once

#include "host/backend.h"
#include "host/comforts/video_settings.h"

struct HostOptions;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace host::sdl {

class Screen;
struct ScreenSetup;

class VideoMode {
 public:
  // Reads the section "Video" of the settings file under the command line's choices.
  void Load(const HostOptions& options);

  // How the window opens: at `autoScale` times the view, or at the size the
  // player left it (fitted to the usable display), unless `forcedScale` > 0
  // asks for a multiple.
  ScreenSetup Opening(const WindowSetup& setup, int autoScale, int forcedScale) const;

  // True for the host's own keys, which the game never sees: Alt+Enter and
  // F11 switch full screen (and the switch is remembered); their releases are
  // swallowed too.
  bool TakeKey(Screen& screen, const SDL_KeyboardEvent& key, double now);
  // Switches full screen on or off and remembers it; false when the system refused.
  bool SetFullscreen(Screen& screen, bool fullscreen, double now);
  // The picture's fit, whole-number scaling and filter from the Options menu:
  // shown at once and remembered.
  void SetLook(Screen& screen, ViewFit fit, bool integerScale, ViewFilter filter);
  // The choices as they stand (full screen as the window is now).
  VideoSettings Current(const Screen& screen) const;

  // Notes that the window's size has changed.
  void WindowEvent(const SDL_WindowEvent& event, double now);
  // Remembers a size the player gave the window once it has held for a
  // moment, or at once with `closing`.
  void Settle(const Screen& screen, double now, bool closing);

 private:
  VideoSettings settings_;
  int savedWidth_ = 0;  // the window size the file holds (0: none)
  int savedHeight_ = 0;
  bool resized_ = false;
  double resizedAt_ = 0;
  double switchedAt_ = -1e9;
  bool swallowReturnUp_ = false;
};

}  // namespace host::sdl
