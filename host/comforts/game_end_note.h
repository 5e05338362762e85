// The note that tells the player a game has ended, with its score and how to
// start the next one, worked out from the game's state as the window sees it
// frame by frame. It only reads the state: the rules never learn of it.
#pragma once

#include <optional>
#include <string>

#include "host/host.h"

namespace host {

// The note's text for a game that ended in `view`: lost with its last cannon
// (the title mode) or with the formation landed (the invasion mode).
std::string GameEndText(const HostGameView& view);

class GameEndNote {
 public:
  // Takes the state of one frame. A game that was being played and is now in
  // the title mode or the invasion mode has ended: the note is shown from
  // then on, until a new game starts, a text panel opens, or Dismiss.
  void See(const HostGameView& view);
  // A dialog opened: the note goes (one that ends the game, New High Score,
  // has opened before the window sees the end, and leaves the note to come).
  void Dismiss() { note_.reset(); }
  // The note to show now, if any.
  const std::optional<std::string>& Note() const { return note_; }

 private:
  std::optional<int> lastMode_;  // none before the first frame
  std::optional<std::string> note_;
};

}  // namespace host
