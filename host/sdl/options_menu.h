// The host's own drop-down of the menu bar, "Options", after the game's
// Information: the speed, the sound, the video choices and the pause on a lost
// focus, each shown as it stands and chosen with the mouse or the keyboard.
#pragma once

#include <vector>

#include "host/comforts/view_fit.h"

namespace host::sdl {

// What the menu shows as it stands; set by the game's thread under the UI lock.
struct OptionsView {
  int Speed = 0;
  int MusicVolume = 100;
  int EffectsVolume = 100;
  bool Mute = false;
  bool Fullscreen = false;
  ViewFit Fit = ViewFit::Aspect;
  bool IntegerScale = false;
  ViewFilter Filter = ViewFilter::Sharp;
  bool PauseWhenInactive = true;
};

enum class OptionKind {
  Speed,          // Value: ticks per second
  MusicVolume,    // Value: percent
  EffectsVolume,  // Value: percent
  Mute,           // the flags: Value 1 on, 0 off
  Fullscreen,
  Fit,  // Value: a ViewFit
  IntegerScale,
  Filter,  // Value: a ViewFilter
  PauseWhenInactive,
};

struct OptionChoice {
  OptionKind Kind;
  int Value;
  bool operator==(const OptionChoice& other) const {
    return Kind == other.Kind && Value == other.Value;
  }
};

class OptionsMenu {
 public:
  static constexpr char kLetter = 'O';  // Alt+O opens it

  void SetView(const OptionsView& view) { view_ = view; }
  const OptionsView& View() const { return view_; }
  // Inside the main menu bar of the current ImGui frame: draws the drop-down,
  // opening it when `openNow`. True while it is open. A choice is kept for
  // TakeChoices.
  bool Draw(bool openNow);
  // The choices made since the last call, oldest first.
  std::vector<OptionChoice> TakeChoices();

 private:
  void DrawSpeed();
  void DrawSound();
  void DrawVolumes(const char* label, OptionKind kind, int current);
  void DrawVideo();
  void Choose(OptionKind kind, int value) { chosen_.push_back({kind, value}); }

  OptionsView view_;
  std::vector<OptionChoice> chosen_;
};

}  // namespace host::sdl
