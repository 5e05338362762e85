// The notes over the picture that stay until the host takes them back, one of
// each kind; only one shows at a time, the kind listed last winning (a pause
// is what the player did last, so "Paused" covers the end of a game). The
// game's thread alone uses them.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace host::sdl {

enum class LastingNote { GameEnd, Paused, Count };

class LastingNotes {
 public:
  // Shows `text` as the note of its kind from now on, or with none takes that
  // note back.
  void Hold(LastingNote kind, std::optional<std::string> text) {
    held_[size_t(kind)] = std::move(text);
  }
  // The note to show: the held one of the last kind that holds one.
  std::optional<std::string> Current() const {
    for (size_t i = held_.size(); i-- > 0;) {
      if (held_[i]) return held_[i];
    }
    return std::nullopt;
  }

 private:
  std::array<std::optional<std::string>, size_t(LastingNote::Count)> held_;
};

}  // namespace host::sdl
