// The real joysticks over SDL: ids for plugged-in sticks, positions and
// buttons, and the messages a captured stick posts to its window.
#include "host/sdl/joysticks.h"

#include <SDL.h>

#include <cstdio>

namespace host::sdl {
namespace {

constexpr UINT kCentre = 32768;
constexpr int kReportedButtons = 4;       // the buttons a position and a message carry
constexpr WPARAM kButtonChanged = 0x100;  // shifted by the button: which one went down

// SDL's axis value -32768 ... 32767 as a position 0 ... 65535.
UINT AxisPosition(SDL_Joystick* stick, int axis) {
  if (axis >= SDL_JoystickNumAxes(stick)) return kCentre;
  return static_cast<UINT>(SDL_JoystickGetAxis(stick, axis) + 32768);
}

UINT PressedButtons(SDL_Joystick* stick) {
  UINT pressed = 0;
  for (int b = 0; b < kReportedButtons && b < SDL_JoystickNumButtons(stick); ++b) {
    if (SDL_JoystickGetButton(stick, b)) pressed |= 1u << b;
  }
  return pressed;
}

LPARAM PositionParam(UINT x, UINT y) {
  return static_cast<LPARAM>((y & 0xFFFF) << 16 | (x & 0xFFFF));
}

SDL_Joystick* Plugged(int32_t instance) {
  SDL_Joystick* stick = instance >= 0 ? SDL_JoystickFromInstanceID(instance) : nullptr;
  return stick && SDL_JoystickGetAttached(stick) ? stick : nullptr;
}

// A pad that is open as a game controller already steers and fires the cannon
// through its key presses (game_controllers.cpp). Were its capture to send
// moves and buttons too, one push would steer twice and one press fire twice,
// so such a stick keeps its id and answers position queries but sends nothing.
bool DrivenAsController(int32_t instance) {
  return SDL_GameControllerFromInstanceID(instance) != nullptr;
}

}  // namespace

bool Joysticks::Start(const char** error) {
  if (started_) return true;
  // A captured stick reports to its window whether or not the window has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  started_ = true;
  OpenWaitingSticks();
  return true;
}

void Joysticks::Stop() {
  if (!started_) return;
  for (Slot& slot : slots_) {
    if (SDL_Joystick* stick = SDL_JoystickFromInstanceID(slot.Instance)) SDL_JoystickClose(stick);
    slot.Instance = -1;
  }
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  started_ = false;
}

// Every plugged-in stick without an id gets the first free one, as long as
// one is free; a third stick waits until one of the two is unplugged.
void Joysticks::OpenWaitingSticks() {
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    Slot* free = SlotOf(-1);
    if (!free) return;
    int32_t instance = SDL_JoystickGetDeviceInstanceID(index);
    if (instance < 0 || SlotOf(instance)) continue;
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    if (!stick) continue;
    free->Instance = SDL_JoystickInstanceID(stick);
    free->LastX = AxisPosition(stick, 0);
    free->LastY = AxisPosition(stick, 1);
    const char* name = SDL_JoystickName(stick);
    std::fprintf(stderr, "zorvites: joystick %d is %s\n", static_cast<int>(free - slots_) + 1,
                 name ? name : "a stick without a name");
  }
}

void Joysticks::Unplugged(int32_t instance) {
  Slot* slot = SlotOf(instance);
  if (!slot) return;
  if (SDL_Joystick* stick = SDL_JoystickFromInstanceID(instance)) SDL_JoystickClose(stick);
  slot->Instance = -1;  // the capture stays with the id
  std::fprintf(stderr, "zorvites: joystick %d unplugged\n", static_cast<int>(slot - slots_) + 1);
  OpenWaitingSticks();
}

Joysticks::Slot* Joysticks::SlotOf(int32_t instance) {
  for (Slot& slot : slots_) {
    if (slot.Instance == instance) return &slot;
  }
  return nullptr;
}

bool Joysticks::HandleEvent(const SDL_Event& event) {
  if (!started_) return false;
  switch (event.type) {
    case SDL_JOYDEVICEADDED:
      OpenWaitingSticks();
      return true;
    case SDL_JOYDEVICEREMOVED:
      Unplugged(event.jdevice.which);
      return true;
    case SDL_JOYAXISMOTION:
      if (Slot* slot = SlotOf(event.jaxis.which)) Moved(static_cast<UINT>(slot - slots_));
      return true;
    case SDL_JOYBUTTONDOWN:
      if (Slot* slot = SlotOf(event.jbutton.which)) {
        ButtonDown(static_cast<UINT>(slot - slots_), event.jbutton.button);
      }
      return true;
    case SDL_JOYBUTTONUP:
    case SDL_JOYHATMOTION:
    case SDL_JOYBALLMOTION:
    case SDL_JOYBATTERYUPDATED:
      return true;
    default:
      return false;
  }
}

// Only a change of x or y is reported, as a capture with the changed-only flag does.
void Joysticks::Moved(UINT id) {
  Slot& slot = slots_[id];
  SDL_Joystick* stick = Plugged(slot.Instance);
  if (!stick) return;
  UINT x = AxisPosition(stick, 0), y = AxisPosition(stick, 1);
  if (x == slot.LastX && y == slot.LastY) return;
  slot.LastX = x;
  slot.LastY = y;
  if (slot.Window && !DrivenAsController(slot.Instance)) {
    post_(slot.Window, id == 0 ? MM_JOY1MOVE : MM_JOY2MOVE, PressedButtons(stick),
          PositionParam(x, y));
  }
}

void Joysticks::ButtonDown(UINT id, int button) {
  Slot& slot = slots_[id];
  SDL_Joystick* stick = Plugged(slot.Instance);
  if (!stick || !slot.Window || DrivenAsController(slot.Instance)) return;
  WPARAM changed = button < kReportedButtons ? kButtonChanged << button : 0;
  post_(slot.Window, id == 0 ? MM_JOY1BUTTONDOWN : MM_JOY2BUTTONDOWN,
        changed | PressedButtons(stick),
        PositionParam(AxisPosition(stick, 0), AxisPosition(stick, 1)));
}

bool Joysticks::Position(UINT id, JOYINFO* info) const {
  if (id >= kIds || !info) return false;
  SDL_Joystick* stick = Plugged(slots_[id].Instance);
  if (!stick) return false;
  *info = JOYINFO{AxisPosition(stick, 0), AxisPosition(stick, 1), kCentre, PressedButtons(stick)};
  return true;
}

void Joysticks::Capture(HWND window, UINT id) {
  if (id >= kIds) return;
  Slot& slot = slots_[id];
  slot.Window = window;
  if (SDL_Joystick* stick = Plugged(slot.Instance)) {
    slot.LastX = AxisPosition(stick, 0);
    slot.LastY = AxisPosition(stick, 1);
  }
}

}  // namespace host::sdl
