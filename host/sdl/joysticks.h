// The real joysticks: SDL's sticks, plugged in before or during the run, given
// the game's ids 0 and 1, with their x and y positions as 0 ... 65535, and the
// move and button messages a captured stick sends to its window.
#pragma once

#include <cstdint>

#include "host/mmsystem.h"
#include "host/types.h"

union SDL_Event;

namespace host::sdl {

// How a captured stick's messages reach the game (host::PostToQueue in the program).
typedef void (*JoystickPoster)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

class Joysticks {
 public:
  static constexpr UINT kIds = 2;  // joystick 1 and joystick 2 of the game

  explicit Joysticks(JoystickPoster post) : post_(post) {}
  ~Joysticks() { Stop(); }
  Joysticks(const Joysticks&) = delete;
  Joysticks& operator=(const Joysticks&) = delete;

  // Starts SDL's joystick service and gives ids to the sticks already plugged
  // in. False, with SDL's reason in *error, when the service cannot start.
  bool Start(const char** error);
  // Lets go of every stick and stops the service (also done by the destructor).
  void Stop();

  // Takes one event: a stick plugged in gets the first free id, an unplugged
  // one frees its id, and a captured stick posts MM_JOYnMOVE when its x or y
  // position changes and MM_JOYnBUTTONDOWN when a button goes down, unless
  // the stick is open as a game controller (which drives the cannon itself).
  // False for events that are not a joystick's.
  bool HandleEvent(const SDL_Event& event);

  // Ids 0 and 1 while the service runs, none without it.
  UINT Count() const { return started_ ? kIds : 0; }
  // The position and the first four buttons of the stick with id `id`; false
  // when no stick has that id now.
  bool Position(UINT id, JOYINFO* info) const;
  // From now on the stick with id `id`, whenever one is plugged in under it,
  // sends its messages to `window`. A capture is never released.
  void Capture(HWND window, UINT id);

 private:
  struct Slot {
    int32_t Instance = -1;  // SDL's instance id of the stick; -1: none
    HWND Window = nullptr;  // where a capture sends the messages
    UINT LastX = 0;         // the position last reported to the window
    UINT LastY = 0;
  };

  void OpenWaitingSticks();
  void Unplugged(int32_t instance);
  Slot* SlotOf(int32_t instance);
  void Moved(UINT id);
  void ButtonDown(UINT id, int button);

  JoystickPoster post_;
  Slot slots_[kIds];
  bool started_ = false;
};

}  // namespace host::sdl
