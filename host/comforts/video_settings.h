// The player's display choices (full screen, how the view fits and is
// filtered, the window's size) in the section "Video" of the settings file, with the command line's
// choices laid over them for one run. Only the real window uses them.
#pragma once

#include <string>

#include "host/comforts/view_fit.h"

struct HostOptions;

namespace host {

struct VideoSettings {
  bool Fullscreen = false;
  ViewFit Fit = ViewFit::Aspect;
  bool IntegerScale = false;
  ViewFilter Filter = ViewFilter::Sharp;
  int WindowWidth = 0;  // the size the player last gave the window, in points (0: none)
  int WindowHeight = 0;
};

// The section of the settings file.
extern const char* const kVideoSection;

// The smallest and largest window size kept.
constexpr int kMinWindowWidth = 120;
constexpr int kMinWindowHeight = 80;
constexpr int kMaxWindowSide = 16384;

// "aspect" or "stretch", without regard to case. False for anything else.
bool ParseViewFit(const std::string& text, ViewFit* fit);
const char* ViewFitName(ViewFit fit);
// "sharp" or "nearest", without regard to case. False for anything else.
bool ParseViewFilter(const std::string& text, ViewFilter* filter);

// The section "Video" of the settings file. A missing or bad value reads as its
// default; a window size is kept only when both sides are valid.
VideoSettings ReadVideoSettings();

// The command line's choices (--fullscreen, --windowed, --fit, --integer-scale,
// --no-integer-scale, --filter) laid over `settings`; the file is left alone.
VideoSettings WithCommandLine(VideoSettings settings, const HostOptions& options);

// Remembers a choice the player made while playing, writing only its own keys,
// so that another copy of the game's other choices stay. The window's size is
// one choice held in two keys: both are written, or a copy's width could end
// up beside another's height. False when the change could not be kept (the
// player is told).
bool SaveFullscreen(bool fullscreen);
bool SaveFit(ViewFit fit);
bool SaveIntegerScale(bool integerScale);
bool SaveFilter(ViewFilter filter);
bool SaveWindowSize(int width, int height);

}  // namespace host
