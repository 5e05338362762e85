// The text of the Controls help. Keep it true to the keys the window and the
// game take (host/sdl/backend_sdl.cpp, video_mode.cpp, game_controllers.cpp,
// and the game's KeyDown).
#include "host/comforts/controls_text.h"

namespace host {

const std::vector<ControlGroup>& ControlGroups() {
  static const std::vector<ControlGroup> kGroups = {
      {"Keyboard",
       {
           {"Left, Right", "steer the cannon"},
           {"Space or Ctrl", "fire (one shot in the air at a time)"},
           {"P or Pause", "pause the game, and go on"},
           {"M", "sound off, and on again"},
           {"F5 / F6", "slower / faster (20 to 200 ticks a second)"},
           {"F11 or Alt+Enter", "full screen, and back"},
           {"F12", "save a screenshot"},
           {"Up / Down", "the ship on the title: farther / nearer"},
           {"Escape", "close a text panel, or this help"},
           {"Alt + a letter", "open the menu of that underlined letter"},
           {"F1", "this help"},
       }},
      {"Game controller and joystick",
       {
           {"Left stick or d-pad", "steer the cannon"},
           {"South button (A)", "fire"},
           {"Start", "a new game when none is on; in play, pause and go on"},
           {"Back", "open the menu bar"},
           {"East button (B)", "close this help"},
           {"Joystick", "chosen in Game > Settings: steers; its buttons fire"},
       }},
  };
  return kGroups;
}

const char* CannonNote() {
  return "Once the cannon has moved it keeps moving: an arrow sends it that way until the "
         "other arrow turns it round. It never stops by itself, only at the edge of the field.";
}

}  // namespace host
