// Drawing the Options drop-down with Dear ImGui: sub-menus whose current
// choice is checked. What is chosen is only noted here; the backend applies it.
#include "host/sdl/options_menu.h"

#include <imgui.h>

#include <string>

#include "host/comforts/game_speed.h"
#include "host/comforts/sound_settings.h"

namespace host::sdl {

namespace {

const char* const kLabel = "Options";
const int kSpeeds[] = {200, 150, 100, 75, 50, 35, 20};

std::string SpeedLabel(int speed) {
  std::string label = std::to_string(speed) + " ticks per second";
  if (speed == kFastestSpeed) label += " (the original's fastest)";
  if (speed == kDefaultSpeed) label += " (default)";
  return label;
}

}  // namespace

bool OptionsMenu::Draw(bool openNow) {
  if (openNow) ImGui::OpenPopup(kLabel);
  if (!ImGui::BeginMenu(kLabel)) return false;
  DrawSpeed();
  DrawSound();
  DrawVideo();
  ImGui::Separator();
  if (ImGui::MenuItem("Pause when the window loses the focus", nullptr, view_.PauseWhenInactive)) {
    Choose(OptionKind::PauseWhenInactive, view_.PauseWhenInactive ? 0 : 1);
  }
  ImGui::EndMenu();
  return true;
}

void OptionsMenu::DrawSpeed() {
  if (!ImGui::BeginMenu("Speed")) return;
  for (int speed : kSpeeds) {
    if (ImGui::MenuItem(SpeedLabel(speed).c_str(), nullptr, view_.Speed == speed)) {
      Choose(OptionKind::Speed, speed);
    }
  }
  ImGui::Separator();
  ImGui::TextDisabled("F5 slower, F6 faster");
  ImGui::EndMenu();
}

void OptionsMenu::DrawVolumes(const char* label, OptionKind kind, int current) {
  if (!ImGui::BeginMenu(label)) return;
  for (int percent = kFullVolume; percent >= 0; percent -= kVolumeStep) {
    std::string text = std::to_string(percent) + "%";
    if (ImGui::MenuItem(text.c_str(), nullptr, current == percent)) Choose(kind, percent);
  }
  ImGui::EndMenu();
}

void OptionsMenu::DrawSound() {
  if (!ImGui::BeginMenu("Sound")) return;
  DrawVolumes("Music volume", OptionKind::MusicVolume, view_.MusicVolume);
  DrawVolumes("Effects volume", OptionKind::EffectsVolume, view_.EffectsVolume);
  if (ImGui::MenuItem("Mute", "M", view_.Mute)) Choose(OptionKind::Mute, view_.Mute ? 0 : 1);
  ImGui::EndMenu();
}

void OptionsMenu::DrawVideo() {
  if (!ImGui::BeginMenu("Video")) return;
  if (ImGui::MenuItem("Full screen", "F11", view_.Fullscreen)) {
    Choose(OptionKind::Fullscreen, view_.Fullscreen ? 0 : 1);
  }
  ImGui::Separator();
  if (ImGui::MenuItem("Keep the square shape", nullptr, view_.Fit == ViewFit::Aspect)) {
    Choose(OptionKind::Fit, int(ViewFit::Aspect));
  }
  if (ImGui::MenuItem("Stretch to the window", nullptr, view_.Fit == ViewFit::Stretch)) {
    Choose(OptionKind::Fit, int(ViewFit::Stretch));
  }
  if (ImGui::MenuItem("Whole-number scale only", nullptr, view_.IntegerScale)) {
    Choose(OptionKind::IntegerScale, view_.IntegerScale ? 0 : 1);
  }
  ImGui::Separator();
  if (ImGui::MenuItem("Sharp pixels", nullptr, view_.Filter == ViewFilter::Sharp)) {
    Choose(OptionKind::Filter, int(ViewFilter::Sharp));
  }
  if (ImGui::MenuItem("Nearest pixels", nullptr, view_.Filter == ViewFilter::Nearest)) {
    Choose(OptionKind::Filter, int(ViewFilter::Nearest));
  }
  ImGui::EndMenu();
}

std::vector<OptionChoice> OptionsMenu::TakeChoices() {
  std::vector<OptionChoice> taken;
  taken.swap(chosen_);
  return taken;
}

}  // namespace host::sdl
