// The note after the window's caption: what it says and for how long.
#include "host/sdl/title_note.h"

#include <utility>

namespace host::sdl {

void TitleNote::Show(std::string text, double now) {
  std::lock_guard<std::mutex> hold(lock_);
  text_ = std::move(text);
  shown_ = true;
  shownAt_ = now;
}

std::optional<std::string> TitleNote::Current(double now) const {
  std::lock_guard<std::mutex> hold(lock_);
  if (!shown_ || now < shownAt_ || now >= shownAt_ + kSeconds) return std::nullopt;
  return text_;
}

std::string TitleNote::Title(const std::string& caption, double now) const {
  std::optional<std::string> note = Current(now);
  return note ? caption + " - " + *note : caption;
}

}  // namespace host::sdl
