// The window's pause, its keys and the Options menu's choices, applied to the
// sound, the screen and the speed, and kept in the settings file.
#include "host/sdl/comfort_controls.h"

#include "host/comforts/game_speed.h"
#include "host/comforts/video_settings.h"
#include "host/outputs/recorder.h"
#include "host/sdl/audio_out.h"
#include "host/sdl/screen.h"
#include "host/sdl/screenshots.h"
#include "host/sdl/title_note.h"
#include "host/sdl/video_mode.h"
#include "host/window.h"

namespace host::sdl {

void ComfortControls::Start(Parts parts) {
  parts_ = std::move(parts);
  sound_ = ReadSoundSettings();
  pauseWhenInactive_ = ReadPauseWhenInactive();
  ApplySound();
}

bool ComfortControls::TakeKey(UINT vk, bool down, bool repeat, double now, DWORD wallMs) {
  if (vk != 'P' && vk != VK_PAUSE && vk != 'M') return false;
  if (!down || repeat) return true;
  if (vk == 'M') {
    Apply({OptionKind::Mute, sound_.Mute ? 0 : 1}, now);
  } else {
    TogglePause(wallMs);
  }
  return true;
}

void ComfortControls::TogglePause(DWORD wallMs) {
  SetPaused(PauseReason::Player, !PlayerPaused(), wallMs);
}

void ComfortControls::Inactive(DWORD wallMs) {
  if (pauseWhenInactive_) SetPaused(PauseReason::Player, true, wallMs);
}

void ComfortControls::FollowMenu(bool open, DWORD wallMs) {
  SetPaused(PauseReason::Menu, open, wallMs);
}

// The music and the effects stop only for the player's pause: while a menu is
// open they sound on, as the original's did behind its menus.
void ComfortControls::SetPaused(PauseReason reason, bool on, DWORD wallMs) {
  if (pause_.Has(reason) == on) return;
  pause_.Set(reason, on, wallMs, parts_.FreezeFrom ? parts_.FreezeFrom() : wallMs);
  if (parts_.Audio) parts_.Audio->SetPaused(PlayerPaused());
  if (!parts_.Record) return;
  std::string after = " after " + std::to_string(TicksRun()) + " ticks";
  parts_.Record("freeze", (pause_.Frozen() ? pause_.Describe() : "off") + after);
}

void ComfortControls::ApplySound() {
  if (!parts_.Audio) return;
  double mute = sound_.Mute ? 0.0 : 1.0;
  parts_.Audio->SetMusicLevel(mute * sound_.MusicVolume / kFullVolume);
  parts_.Audio->SetEffectsLevel(mute * sound_.EffectsVolume / kFullVolume);
}

void ComfortControls::Apply(const OptionChoice& choice, double now) {
  switch (choice.Kind) {
    case OptionKind::Speed:
      SetGameSpeed(choice.Value);
      SaveSpeedSetting(GameSpeed());
      parts_.Note->Show(SpeedNote(GameSpeed()), now);
      break;
    case OptionKind::PauseWhenInactive:
      pauseWhenInactive_ = choice.Value != 0;
      SavePauseWhenInactive(pauseWhenInactive_);
      parts_.Note->Show(pauseWhenInactive_ ? "a lost focus pauses the game"
                                           : "a lost focus no longer pauses the game",
                        now);
      break;
    case OptionKind::MusicVolume:
    case OptionKind::EffectsVolume:
    case OptionKind::Mute:
      ApplySoundChoice(choice, now);
      break;
    default:
      ApplyVideoChoice(choice, now);
      break;
  }
}

void ComfortControls::ApplySoundChoice(const OptionChoice& choice, double now) {
  std::string note;
  if (choice.Kind == OptionKind::MusicVolume) {
    sound_.MusicVolume = SteppedVolume(choice.Value);
    SaveMusicVolume(sound_.MusicVolume);
    note = VolumeNote("music volume", sound_.MusicVolume, sound_.Mute);
  } else if (choice.Kind == OptionKind::EffectsVolume) {
    sound_.EffectsVolume = SteppedVolume(choice.Value);
    SaveEffectsVolume(sound_.EffectsVolume);
    note = VolumeNote("effects volume", sound_.EffectsVolume, sound_.Mute);
  } else {
    sound_.Mute = choice.Value != 0;
    SaveMute(sound_.Mute);
    note = sound_.Mute ? "sound muted (M to hear it again)" : "sound on";
  }
  ApplySound();
  parts_.Note->Show(note, now);
}

void ComfortControls::ApplyVideoChoice(const OptionChoice& choice, double now) {
  Screen& screen = *parts_.View;
  if (choice.Kind == OptionKind::Fullscreen) {
    parts_.Video->SetFullscreen(screen, choice.Value != 0, now);
    return;
  }
  VideoSettings look = parts_.Video->Current(screen);
  if (choice.Kind == OptionKind::Fit) look.Fit = ViewFit(choice.Value);
  if (choice.Kind == OptionKind::IntegerScale) look.IntegerScale = choice.Value != 0;
  if (choice.Kind == OptionKind::Filter) look.Filter = ViewFilter(choice.Value);
  parts_.Video->SetLook(screen, look.Fit, look.IntegerScale, look.Filter);
  parts_.Shots->SetFit(look.Fit, look.IntegerScale, parts_.ViewWidth, parts_.ViewHeight);
}

OptionsView ComfortControls::View() const {
  OptionsView view;
  view.Speed = GameSpeed();
  view.MusicVolume = sound_.MusicVolume;
  view.EffectsVolume = sound_.EffectsVolume;
  view.Mute = sound_.Mute;
  if (parts_.Video && parts_.View) {
    VideoSettings video = parts_.Video->Current(*parts_.View);
    view.Fullscreen = video.Fullscreen;
    view.Fit = video.Fit;
    view.IntegerScale = video.IntegerScale;
    view.Filter = video.Filter;
  }
  view.PauseWhenInactive = pauseWhenInactive_;
  return view;
}

std::optional<std::string> ComfortControls::PausedNote() const {
  if (!PlayerPaused()) return std::nullopt;
  return std::string(kPausedNote);
}

}  // namespace host::sdl
