// Game controllers (gamepads) over SDL: any pad SDL knows, plugged in before or
// during the run, steers and fires the cannon with no setting, as the arrow
// keys and the space bar do.
#pragma once

#include <cstdint>
#include <vector>

#include "host/sdl/pad_button.h"
#include "host/types.h"

union SDL_Event;
struct _SDL_GameController;

namespace host::sdl {

// How a pad's key messages reach the main window (WM_KEYDOWN, a virtual key, lParam).
typedef void (*ControllerPoster)(UINT message, WPARAM wParam, LPARAM lParam);

class GameControllers {
 public:
  // How far the left stick must leave its centre (of -32768 ... 32767) to steer.
  static constexpr int kDeadZone = 8000;

  explicit GameControllers(ControllerPoster post) : post_(post) {}
  ~GameControllers() { Stop(); }
  GameControllers(const GameControllers&) = delete;
  GameControllers& operator=(const GameControllers&) = delete;

  // Starts SDL's game controller service and opens the pads already plugged
  // in. False, with SDL's reason in *error, when the service cannot start.
  bool Start(const char** error);
  // Closes every pad and stops the service (also done by the destructor).
  void Stop();

  // Takes one event. A pad plugged in is opened, an unplugged one closed. When
  // `drive` is true, the left stick leaving its dead zone to one side or the
  // d-pad pressed that way posts WM_KEYDOWN VK_LEFT or VK_RIGHT, and the south
  // face button posts WM_KEYDOWN VK_SPACE; with `drive` false (a dialog or a
  // menu has the pad) the pad's state is followed but nothing is posted. A
  // button pressed is told in *pressed either way (None for anything else);
  // what Start, Back and the rest do beyond steering is the caller's. False
  // for events that are not a game controller's.
  bool HandleEvent(const SDL_Event& event, bool drive = true, PadButton* pressed = nullptr);

  // The number of pads open now.
  int Count() const { return static_cast<int>(pads_.size()); }

 private:
  struct Pad {
    _SDL_GameController* Controller = nullptr;
    int32_t Instance = -1;
    int Number = 0;     // 1, 2, ... as announced on stderr
    int StickSide = 0;  // -1 left, 0 in the dead zone, 1 right
  };

  void Open(int deviceIndex);
  void Unplugged(int32_t instance);
  Pad* Find(int32_t instance);
  void StickMoved(Pad& pad, int value, bool drive);
  void ButtonDown(int button, bool drive);
  void PressKey(UINT virtualKey, bool drive);

  ControllerPoster post_;
  std::vector<Pad> pads_;
  bool started_ = false;
};

}  // namespace host::sdl
