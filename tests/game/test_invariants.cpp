// The game's invariants: sound states pass (before the first game, at a level
// start, through ticks of play, in invasion mode) and each kind of broken
// state is named with its values.
#include <functional>

#include "app/invariants.h"
#include "app/snapshot.h"
#include "level_start.h"

namespace {

using rules_test::Rules;

std::string Broken() {
  const char* text = BrokenInvariant();
  return text ? text : "";
}

TEST_F(Rules, InvariantsHoldAtLevelStartAndThroughPlay) {
  EXPECT_EQ(Broken(), "");
  for (int tick = 1; tick <= 600; ++tick) {
    if (tick % 40 == 1) Fire();
    WndProc(nullptr, WM_KEYDOWN, tick % 300 < 150 ? VK_LEFT : VK_RIGHT, 0);
    Tick();
    ASSERT_EQ(Broken(), "") << "tick " << tick;
  }
}

TEST_F(Rules, InvariantsHoldBeforeTheFirstGame) {
  HeroStat = {};
  Explode = {};
  Game = {};
  Aliens = {};
  BonusAli = {};
  std::memset(Zorvites, 0, sizeof Zorvites);
  Game.Status = 2;
  EXPECT_EQ(Broken(), "");
}

// After the landing ArrayStatus no longer runs, so a hit there leaves the
// bounds behind the grid.
TEST_F(Rules, InvasionModeMayLeaveTheBoundsBehindTheGrid) {
  SetGrid(".#####", ".#####", ".#####");
  Aliens.Momentum = 16;
  Game.Status = 1;
  EXPECT_EQ(Broken(), "");
  Game.Status = 0;
  EXPECT_EQ(Broken(), "Aliens offsets 0, 0, 150 where the grid gives 50, 0, 150");
}

struct BrokenCase {
  const char* Name;
  std::function<void()> Break;
  const char* Text;
};

TEST_F(Rules, EachBrokenInvariantIsNamedWithItsValues) {
  const BrokenCase cases[] = {
      {"cell emptied uncounted", [] { Zorvites[3][1] = 0; },
       "Aliens.NumAliens 18 with 17 living cells"},
      {"count below zero",
       [] {
         SetGrid("......", "......", "......");
         Aliens.NumAliens = -1;
       },
       "Aliens.NumAliens -1 with 0 living cells"},
      {"hit without speed-up", [] { SetGrid("#####.", "######", "######"); },
       "Aliens.Momentum 10 with 1 aliens shot down"},
      {"bound off the grid of 50", [] { Aliens.XOffset = 60; },
       "Aliens.XOffset 60, WidthOffset 0, HeightOffset 150"},
      {"height bound zero", [] { Aliens.HeightOffset = 0; },
       "Aliens.XOffset 0, WidthOffset 0, HeightOffset 0"},
      {"far past the right edge", [] { Aliens.ArrayX = 200 + 11; },
       "formation edges 211 ... 511 a whole step (11) past the playfield"},
      {"far past the left edge", [] { Aliens.ArrayX = -11; },
       "formation edges -11 ... 289 a whole step (11) past the playfield"},
      {"step down of 5", [] { Aliens.ArrayY = 45; }, "Aliens.ArrayY 45"},
      {"march counter", [] { Aliens.Counter = 7; }, "Aliens.dir 0, Counter 7"},
      {"cannon right", [] { HeroStat.ShipX = 458; }, "HeroStat.ShipX 458"},
      {"cannon left", [] { HeroStat.ShipX = -8; }, "HeroStat.ShipX -8"},
      {"shot below the cannon", [] { HeroStat.AmmoY = 360; }, "HeroStat.AmmoY 360"},
      {"bonus ship off right", [] { BonusAli.XPos = 550; }, "BonusAli.XPos 550"},
      {"march image", [] { Aliens.CurFrame = 5; }, "Aliens.CurFrame 5"},
      {"march image 1", [] { Aliens.CurFrame = 1; }, "Aliens.CurFrame 1"},
      {"alien burst", [] { Aliens.HitFrame = -1; }, "Aliens.HitFrame -1"},
      {"alien row", [] { Aliens.HitAlien = 3; }, "Aliens.HitAlien 3"},
      {"alien shot image", [] { Aliens.AmmoFrm = 1; }, "Aliens.AmmoFrm 1"},
      {"cannon shot image", [] { HeroStat.AmmoFrame = 2; }, "HeroStat.AmmoFrame 2"},
      {"bonus ship image", [] { BonusAli.Frame = 2; }, "BonusAli.Frame 2"},
      {"bonus shot image", [] { BonusAli.AmmoFrm = 4; }, "BonusAli.AmmoFrm 4"},
      {"explosion image", [] { Explode.Frame = 9; }, "Explode.Frame 9"},
      {"shield image", [] { Sheilds[1].HitCount = -1; }, "Sheilds[1].HitCount -1"},
      {"mode", [] { Game.Status = 3; }, "Game.Status 3"},
      {"panel", [] { Pause.Status = 4; }, "Pause.Status 4"},
      {"both directions", [] { KeyBuff[0] = KeyBuff[1] = 1; }, "KeyBuff 1, 1"},
      {"tune", [] { Music.Current = 3; }, "Music.Current 3"},
      {"extra-life divisor", [] { Game.Divide = 0; }, "Game.Divide 0"},
  };
  ASSERT_EQ(Broken(), "");
  const GameSnapshot levelStart;
  for (const BrokenCase& c : cases) {
    levelStart.Restore();
    c.Break();
    EXPECT_EQ(Broken(), c.Text) << c.Name;
  }
}

}  // namespace
