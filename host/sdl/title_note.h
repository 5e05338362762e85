// A short note for the player ("saved PATH", "speed 100 ticks per second"),
// shown for a few seconds after the window's caption; one note at a time, the
// newest wins. Safe to read from any thread, so a drawing thread may show it too.
#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace host::sdl {

class TitleNote {
 public:
  static constexpr double kSeconds = 4.0;  // how long a note is shown

  // Shows `text` from `now` (seconds of any steady clock) for kSeconds,
  // in place of the note before.
  void Show(std::string text, double now);
  // The note shown at `now`, if any.
  std::optional<std::string> Current(double now) const;
  // The window title at `now`: "CAPTION - NOTE" while a note is shown, else
  // the caption.
  std::string Title(const std::string& caption, double now) const;

 private:
  mutable std::mutex lock_;
  std::string text_;
  bool shown_ = false;
  double shownAt_ = 0.0;
};

}  // namespace host::sdl
