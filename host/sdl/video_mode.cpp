// The display choices on the real window: its opening size and mode, the
// full-screen keys, and the settings file keeping what the player changed.
#include "host/sdl/video_mode.h"

#include <SDL.h>

#include <algorithm>

#include "host/host.h"
#include "host/sdl/screen.h"

namespace host::sdl {

namespace {

// A size is the player's once it has held this long; sizes seen this soon
// after a switch of full screen are the switch's own.
constexpr double kSettleSeconds = 0.5;
constexpr double kSwitchSeconds = 1.0;
// The menu bar's height per unit of scale, for the scale of a remembered size.
constexpr int kMenuBarEstimate = 20;

bool IsReturn(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

}  // namespace

void VideoMode::Load(const HostOptions& options) {
  VideoSettings file = ReadVideoSettings();
  savedWidth_ = file.WindowWidth;
  savedHeight_ = file.WindowHeight;
  settings_ = WithCommandLine(file, options);
}

ScreenSetup VideoMode::Opening(const WindowSetup& setup, int autoScale, int forcedScale) const {
  ScreenSetup mode;
  mode.Fullscreen = settings_.Fullscreen;
  mode.Fit = settings_.Fit;
  mode.IntegerScale = settings_.IntegerScale;
  mode.Filter = settings_.Filter;
  mode.Scale = forcedScale > 0 ? forcedScale : autoScale;
  if (forcedScale > 0 || settings_.WindowWidth <= 0) return mode;
  int width = settings_.WindowWidth;
  int height = settings_.WindowHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    width = std::min(width, usable.w);
    height = std::min(height, usable.h);
  }
  mode.Width = width;
  mode.Height = height;
  int fitting = WholeScaleFor(width, height, setup.ViewWidth, setup.ViewHeight, kMenuBarEstimate);
  mode.Scale = std::min(autoScale, fitting);
  return mode;
}

bool VideoMode::TakeKey(Screen& screen, const SDL_KeyboardEvent& key, double now) {
  SDL_Keycode code = key.keysym.sym;
  bool down = key.type == SDL_KEYDOWN;
  bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  bool toggle = code == SDLK_F11 || (alt && IsReturn(code));
  if (!down && IsReturn(code) && swallowReturnUp_) {
    swallowReturnUp_ = false;
    return true;
  }
  if (!toggle) return false;
  if (!down) return true;
  if (IsReturn(code)) swallowReturnUp_ = true;
  if (key.repeat) return true;
  SetFullscreen(screen, !screen.IsFullscreen(), now);
  return true;
}

bool VideoMode::SetFullscreen(Screen& screen, bool fullscreen, double now) {
  if (fullscreen == screen.IsFullscreen()) return true;
  if (!screen.SetFullscreen(fullscreen)) return false;
  switchedAt_ = now;
  settings_.Fullscreen = fullscreen;
  SaveFullscreen(fullscreen);
  return true;
}

void VideoMode::SetLook(Screen& screen, ViewFit fit, bool integerScale, ViewFilter filter) {
  if (fit != settings_.Fit) SaveFit(fit);
  if (integerScale != settings_.IntegerScale) SaveIntegerScale(integerScale);
  if (filter != settings_.Filter) SaveFilter(filter);
  settings_.Fit = fit;
  settings_.IntegerScale = integerScale;
  settings_.Filter = filter;
  screen.SetLook(fit, integerScale, filter);
}

VideoSettings VideoMode::Current(const Screen& screen) const {
  VideoSettings current = settings_;
  current.Fullscreen = screen.IsFullscreen();
  return current;
}

void VideoMode::WindowEvent(const SDL_WindowEvent& event, double now) {
  if (event.event != SDL_WINDOWEVENT_RESIZED) return;
  if (now - switchedAt_ < kSwitchSeconds) return;
  resized_ = true;
  resizedAt_ = now;
}

void VideoMode::Settle(const Screen& screen, double now, bool closing) {
  if (!resized_) return;
  if (!closing && now - resizedAt_ < kSettleSeconds) return;
  resized_ = false;
  int width = 0, height = 0;
  if (!screen.WindowedSize(&width, &height)) return;
  if (width == savedWidth_ && height == savedHeight_) return;
  savedWidth_ = width;
  savedHeight_ = height;
  SaveWindowSize(width, height);
}

}  // namespace host::sdl
