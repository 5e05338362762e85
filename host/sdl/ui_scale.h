// The size of the menu bar and dialogs, which follows the window's current
// size: the window at N times the game's view (with its menu bar) shows them
// at N times their size, and a smaller window shows them smaller. Pure logic.
#pragma once

namespace host::sdl {

constexpr float kMinUiScale = 0.25f;
constexpr float kMaxUiScale = 16.0f;

// The scale for a window of windowWidth × windowHeight points, whose game
// view measures viewWidth × viewHeight at scale 1 under a menu bar barHeight
// points high at scale 1: the largest multiple of 1/16 at which view and bar
// both fit the window, kept within kMinUiScale … kMaxUiScale.
float UiScaleFor(int windowWidth, int windowHeight, int viewWidth, int viewHeight, int barHeight);

}  // namespace host::sdl
