// The notes over the window's picture: the short one the title carries for a few
// seconds after a screenshot or a change of speed, and which lasting note shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/sdl/lasting_notes.h"
#include "host/sdl/title_note.h"

namespace {

TEST(TitleNote, ShowsTheNewestNoteForItsSeconds) {
  host::sdl::TitleNote note;
  EXPECT_EQ(note.Current(0.0), std::nullopt);
  EXPECT_EQ(note.Title("Caption", 0.0), "Caption");
  note.Show("saved a.png", 10.0);
  note.Show("speed 100 ticks per second", 11.0);
  EXPECT_EQ(note.Current(11.0), "speed 100 ticks per second");
  EXPECT_EQ(note.Title("Caption", 14.9), "Caption - speed 100 ticks per second");
  EXPECT_EQ(note.Current(11.0 + host::sdl::TitleNote::kSeconds), std::nullopt);
  EXPECT_EQ(note.Title("Caption", 15.0), "Caption");
}

TEST(LastingNotes, ThePauseCoversTheEndOfAGameUntilItIsTakenBack) {
  using host::sdl::LastingNote;
  host::sdl::LastingNotes notes;
  EXPECT_FALSE(notes.Current());
  notes.Hold(LastingNote::GameEnd, "over");
  notes.Hold(LastingNote::Paused, "Paused");
  EXPECT_EQ(notes.Current(), "Paused");
  notes.Hold(LastingNote::GameEnd, "over again");
  EXPECT_EQ(notes.Current(), "Paused") << "held later, still below the pause";
  notes.Hold(LastingNote::Paused, std::nullopt);
  EXPECT_EQ(notes.Current(), "over again");
  notes.Hold(LastingNote::GameEnd, std::nullopt);
  EXPECT_FALSE(notes.Current());
}

}  // namespace
