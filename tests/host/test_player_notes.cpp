// The notes the window gives a player: the end of a game worked out from the
// game's state frame by frame, and the Controls help's list of keys.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/comforts/controls_text.h"
#include "host/comforts/game_end_note.h"

namespace {

constexpr int kPlay = 0, kLanded = 1, kTitle = 2;

HostGameView View(int mode, int score = 0, bool panel = false) {
  HostGameView view;
  view.Mode = mode;
  view.Score = score;
  view.Lives = mode == kPlay ? 2 : -1;
  view.Panel = panel;
  return view;
}

struct EndCase {
  const char* Name;
  std::vector<HostGameView> Frames;
  const char* Wanted;  // a part of the note after the last frame; null: no note
};

TEST(GameEndNote, FollowsTheGameFrameByFrame) {
  const EndCase cases[] = {
      {"the title at start-up is no end", {View(kTitle), View(kTitle)}, nullptr},
      {"the last cannon lost", {View(kTitle), View(kPlay, 10), View(kTitle, 1230)}, "score 1230"},
      {"stays on the title", {View(kPlay), View(kTitle, 40), View(kTitle, 40)}, "Game over"},
      {"the formation landed", {View(kPlay), View(kLanded, 70)}, "have landed"},
      {"a new game takes it away", {View(kPlay), View(kTitle), View(kPlay)}, nullptr},
      {"a new game after a landing", {View(kPlay), View(kLanded), View(kPlay)}, nullptr},
      {"a text panel takes it away", {View(kPlay), View(kTitle), View(kTitle, 0, true)}, nullptr},
      {"and it does not come back",
       {View(kPlay), View(kTitle), View(kTitle, 0, true), View(kTitle)},
       nullptr},
      {"a lost cannon with lives left", {View(kPlay), View(kPlay), View(kPlay)}, nullptr},
  };
  for (const EndCase& c : cases) {
    host::GameEndNote note;
    for (const HostGameView& frame : c.Frames) note.See(frame);
    if (!c.Wanted) {
      EXPECT_FALSE(note.Note()) << c.Name << ": " << note.Note().value_or("");
      continue;
    }
    ASSERT_TRUE(note.Note()) << c.Name;
    EXPECT_NE(note.Note()->find(c.Wanted), std::string::npos) << c.Name << ": " << *note.Note();
    EXPECT_NE(note.Note()->find("Game > New"), std::string::npos) << c.Name;
    EXPECT_NE(note.Note()->find("Start"), std::string::npos) << c.Name;
  }
}

TEST(GameEndNote, ADialogTakesItAwayUntilTheNextEnd) {
  host::GameEndNote note;
  note.See(View(kPlay));
  note.See(View(kTitle, 500));
  ASSERT_TRUE(note.Note());
  note.Dismiss();
  note.See(View(kTitle, 500));
  EXPECT_FALSE(note.Note());
  note.See(View(kPlay));
  note.See(View(kLanded, 900));
  ASSERT_TRUE(note.Note());
  EXPECT_NE(note.Note()->find("900"), std::string::npos);
}

TEST(ControlsText, NamesEveryKeyAndPadControl) {
  std::string controls;
  for (const host::ControlGroup& group : host::ControlGroups()) {
    for (const host::ControlLine& line : group.Lines) {
      controls += std::string("|") + line.Control + "|";
      EXPECT_STRNE(line.Action, "") << line.Control;
    }
  }
  const char* const wanted[] = {"Left, Right", "Space or Ctrl", "P or Pause", "|M|",
                                "F5 / F6",     "F11",           "Alt+Enter",  "F12",
                                "Escape",      "Alt +",         "|F1|",       "d-pad",
                                "South",       "Start",         "Back",       "East"};
  for (const char* control : wanted) {
    EXPECT_NE(controls.find(control), std::string::npos) << control << " in " << controls;
  }
  std::string cannon = host::CannonNote();
  EXPECT_NE(cannon.find("keeps moving"), std::string::npos) << cannon;
}

}  // namespace
