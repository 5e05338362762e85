// A virtual SDL joystick or game controller held open by a test and unplugged
// when it goes, for the tests of the real joystick and controller services.
#pragma once

#include <SDL.h>

class VirtualDevice {
 public:
  VirtualDevice(SDL_JoystickType type, int axes, int buttons, int hats) {
    int index = SDL_JoystickAttachVirtual(type, axes, buttons, hats);
    isController_ = index >= 0 && SDL_IsGameController(index);
    stick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    instance_ = stick_ ? SDL_JoystickInstanceID(stick_) : -1;
  }
  ~VirtualDevice() { Unplug(); }
  VirtualDevice(const VirtualDevice&) = delete;
  VirtualDevice& operator=(const VirtualDevice&) = delete;

  bool Ok() const { return stick_ != nullptr; }
  bool IsController() const { return isController_; }
  void Axis(int axis, Sint16 value) { SDL_JoystickSetVirtualAxis(stick_, axis, value); }
  void Button(int button, bool down) {
    SDL_JoystickSetVirtualButton(stick_, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  // Down and up again; SDL reads a virtual device's state only when it updates.
  void Press(int button) {
    Button(button, true);
    SDL_JoystickUpdate();
    Button(button, false);
  }
  void Unplug() {
    if (!stick_) return;
    SDL_JoystickClose(stick_);
    stick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == instance_) SDL_JoystickDetachVirtual(i);
    }
  }

 private:
  SDL_Joystick* stick_ = nullptr;
  SDL_JoystickID instance_ = -1;
  bool isController_ = false;
};
