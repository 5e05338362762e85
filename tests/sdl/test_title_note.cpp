// The note the window's title carries for a few seconds after a screenshot or a
// change of speed.
#include <gtest/gtest.h>

#include <optional>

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

}  // namespace
