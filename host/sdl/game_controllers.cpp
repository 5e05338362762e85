// Gamepads over SDL's game controller API: opening and closing pads as they
// come and go, and their left stick, d-pad and south button as key presses.
#include "host/sdl/game_controllers.h"

#include <SDL.h>

#include <cstdio>

#include "host/window.h"

namespace host::sdl {
namespace {

constexpr LPARAM kKeyPressParam = 1;  // a repeat count of one, as a fresh key press

int SideOf(int value) {
  if (value < -GameControllers::kDeadZone) return -1;
  if (value > GameControllers::kDeadZone) return 1;
  return 0;
}

}  // namespace

bool GameControllers::Start(const char** error) {
  if (started_) return true;
  // Pads steer whether or not the window has the focus, as joysticks do.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  started_ = true;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) Open(index);
  return true;
}

void GameControllers::Stop() {
  if (!started_) return;
  for (Pad& pad : pads_) SDL_GameControllerClose(pad.Controller);
  pads_.clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  started_ = false;
}

// Opens the device at `deviceIndex` when it is a pad not open yet, under the
// lowest number no open pad has.
void GameControllers::Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  int32_t instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (instance < 0 || Find(instance)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    std::fprintf(stderr, "zorvites: cannot open a game controller: %s\n", SDL_GetError());
    return;
  }
  Pad pad;
  pad.Controller = controller;
  pad.Instance = instance;
  pad.Number = 1;
  for (bool taken = true; taken;) {
    taken = false;
    for (const Pad& other : pads_) {
      if (other.Number == pad.Number) {
        ++pad.Number;
        taken = true;
      }
    }
  }
  // A stick held aside while the pad is plugged in steers only once it moves.
  pad.StickSide = SideOf(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX));
  const char* name = SDL_GameControllerName(controller);
  std::fprintf(stderr, "zorvites: game controller %d is %s\n", pad.Number,
               name ? name : "a pad without a name");
  pads_.push_back(pad);
}

void GameControllers::Unplugged(int32_t instance) {
  for (auto it = pads_.begin(); it != pads_.end(); ++it) {
    if (it->Instance != instance) continue;
    SDL_GameControllerClose(it->Controller);
    std::fprintf(stderr, "zorvites: game controller %d unplugged\n", it->Number);
    pads_.erase(it);
    return;
  }
}

GameControllers::Pad* GameControllers::Find(int32_t instance) {
  for (Pad& pad : pads_) {
    if (pad.Instance == instance) return &pad;
  }
  return nullptr;
}

// The place of an SDL button, None for the shoulders, sticks and the rest.
static PadButton PlaceOf(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::West;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK:
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return PadButton::Back;
    default:
      return PadButton::None;
  }
}

bool GameControllers::HandleEvent(const SDL_Event& event, bool drive, PadButton* pressed) {
  if (pressed) *pressed = PadButton::None;
  if (!started_) return false;
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Open(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Unplugged(event.cdevice.which);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (Pad* pad = Find(event.caxis.which)) {
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
          StickMoved(*pad, event.caxis.value, drive);
        }
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      if (Find(event.cbutton.which)) {
        ButtonDown(event.cbutton.button, drive);
        if (pressed) *pressed = PlaceOf(event.cbutton.button);
      }
      return true;
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERDEVICEREMAPPED:
    case SDL_CONTROLLERTOUCHPADDOWN:
    case SDL_CONTROLLERTOUCHPADMOTION:
    case SDL_CONTROLLERTOUCHPADUP:
    case SDL_CONTROLLERSENSORUPDATE:
      return true;
    default:
      return false;
  }
}

// The stick steers when it crosses out of the dead zone; the cannon keeps its
// way after that, as it does after an arrow key, so the centre sends nothing.
void GameControllers::StickMoved(Pad& pad, int value, bool drive) {
  int side = SideOf(value);
  if (side == pad.StickSide) return;
  pad.StickSide = side;
  if (side != 0) PressKey(side < 0 ? VK_LEFT : VK_RIGHT, drive);
}

void GameControllers::ButtonDown(int button, bool drive) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      PressKey(VK_LEFT, drive);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      PressKey(VK_RIGHT, drive);
      break;
    case SDL_CONTROLLER_BUTTON_A:  // the south face button, whatever its label
      PressKey(VK_SPACE, drive);
      break;
    default:
      break;
  }
}

void GameControllers::PressKey(UINT virtualKey, bool drive) {
  if (drive && post_) post_(WM_KEYDOWN, virtualKey, kKeyPressParam);
}

}  // namespace host::sdl
