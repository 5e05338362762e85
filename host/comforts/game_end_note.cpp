// The end of a game as the window tells it: the moment play mode is left for
// the title (the last cannon lost) or the invasion (the formation landed).
#include "host/comforts/game_end_note.h"

namespace host {

namespace {

constexpr int kPlayMode = 0;
constexpr int kInvasionMode = 1;
constexpr int kTitleMode = 2;

const char* const kAgain = "Game > New, or Start on a controller, begins a new game.";

}  // namespace

std::string GameEndText(const HostGameView& view) {
  std::string score = std::to_string(view.Score);
  if (view.Mode == kInvasionMode) {
    return "The Zorvites have landed: game over, final score " + score + ".\n" + kAgain;
  }
  return "Game over: the last cannon is lost, final score " + score + ".\n" + kAgain;
}

void GameEndNote::See(const HostGameView& view) {
  bool ended = lastMode_ == kPlayMode && (view.Mode == kTitleMode || view.Mode == kInvasionMode);
  lastMode_ = view.Mode;
  if (ended) note_ = GameEndText(view);
  if (view.Mode == kPlayMode || view.Panel) note_.reset();
}

}  // namespace host
