// The alien formation: its march and animation, its landing, the cannon shot's
// hits on it, the explosion of the alien hit last and its occupied bounds.
#include "app/formation.h"
#include "level_start.h"

namespace {

using rules_test::kGreen;
using rules_test::kPurple;
using rules_test::Rules;

TEST_F(Rules, AnimationShowsImagesTwoThreeFourInTurnEverySixthTick) {
  for (int call = 1; call <= 19; ++call) {
    AnimateAliens();
    EXPECT_EQ(Aliens.Counter, (call - 1) % 6 + 1) << call;
    EXPECT_EQ(Aliens.CurFrame, 2 + (call - 1) / 6 % 3) << call;
  }
}

TEST_F(Rules, FirstStepComesOnTheThirdTickAndGrowsWithTheLevel) {
  Tick(2);
  EXPECT_EQ(Aliens.ArrayX, 0);
  Tick();
  EXPECT_EQ(Aliens.ArrayX, 11);
  Tick(2);
  EXPECT_EQ(Aliens.ArrayX, 11);
  Tick();
  EXPECT_EQ(Aliens.ArrayX, 22);

  StartGame(nullptr, 4);
  Tick(3);
  EXPECT_EQ(Aliens.ArrayX, 14);
}

struct MoveCase {
  const char* Name;
  int ArrayX, XOffset, WidthOffset, Dir, Counter, Momentum;
  int WantX, WantY, WantDir;
};

TEST_F(Rules, FormationTurnsAtTheEdgesAndStepsDownOnlyAtTheLeft) {
  const MoveCase cases[] = {
      {"right edge reached: turn, no descent", 200, 0, 0, 0, 3, 10, 189, 20, 1},
      {"short of the right edge: passes 500", 199, 0, 0, 0, 6, 10, 210, 20, 0},
      {"right edge with two empty right columns", 300, 0, 100, 0, 3, 10, 289, 20, 1},
      {"left edge reached: down 10 and right", 0, 0, 0, 1, 3, 10, 11, 30, 0},
      {"two empty left columns: turns at -100", -100, 100, 0, 1, 6, 10, -89, 30, 0},
      {"two empty left columns: -99 goes on", -99, 100, 0, 1, 6, 10, -110, 20, 1},
      {"past the left edge moving right", -5, 0, 0, 0, 3, 10, 6, 20, 0},
      {"last alien of level 1 steps 45", 100, 0, 0, 0, 6, 44, 145, 20, 0},
      {"counter 1: no step", 200, 0, 0, 0, 1, 10, 200, 20, 0},
      {"counter 2: no step", 0, 0, 0, 1, 2, 10, 0, 20, 1},
      {"counter 4: no step", 200, 0, 0, 0, 4, 10, 200, 20, 0},
      {"counter 5: no step", 0, 0, 0, 1, 5, 10, 0, 20, 1},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Aliens.ArrayX = c.ArrayX;
    Aliens.ArrayY = 20;
    Aliens.XOffset = c.XOffset;
    Aliens.WidthOffset = c.WidthOffset;
    Aliens.dir = c.Dir;
    Aliens.Counter = c.Counter;
    Aliens.Momentum = c.Momentum;
    MoveAliens(nullptr);
    EXPECT_EQ(Aliens.ArrayX, c.WantX);
    EXPECT_EQ(Aliens.ArrayY, c.WantY);
    EXPECT_EQ(Aliens.dir, c.WantDir);
    EXPECT_EQ(Game.Status, 0);
  }
}

struct LandingCase {
  const char* Row1;
  const char* Row2;
  int ArrayY;
  bool Lands;
};

// The bounds come from ArrayStatus (run in the tick before), the landing
// from the bottom edge reaching y 300.
TEST_F(Rules, FormationLandsWhenItsLowestRowReachesTheShields) {
  const LandingCase cases[] = {
      {"######", "######", 140, false}, {"######", "######", 150, true},
      {"......", "######", 150, true},  {"######", "......", 190, false},
      {"######", "......", 200, true},  {"......", "......", 240, false},
      {"......", "......", 250, true},
  };
  for (const LandingCase& c : cases) {
    SCOPED_TRACE(std::string(c.Row1) + " / " + c.Row2 + " at " + std::to_string(c.ArrayY));
    StartGame(nullptr, 1);
    SetGrid("######", c.Row1, c.Row2);
    ArrayStatus();
    Aliens.ArrayY = c.ArrayY;
    Aliens.Counter = 1;
    MoveAliens(nullptr);
    EXPECT_EQ(Game.Status, c.Lands ? 1 : 0);
  }
  EXPECT_TRUE(Events("mci").empty()) << "no MIDI device, no tune";
}

TEST_F(Rules, LandingStartsTheInvasionTuneOnce) {
  Host->Midi = true;
  NewGame();
  ASSERT_TRUE(Music.Capiable);
  Host->Events.clear();
  Aliens.ArrayY = 150;
  MoveAliens(nullptr);
  MoveAliens(nullptr);
  EXPECT_EQ(Game.Status, 1);
  EXPECT_EQ(Music.Current, 1);
  EXPECT_EQ(Events("mci"),
            (std::vector<std::string>{"stop", "close", "open MUSIC\\AlienRay.Mid", "play"}));
}

// The play block lands the formation, then the invasion block of the same tick
// moves it again; from then on only the formation moves.
TEST_F(Rules, LandingTickEndsWithAnInvasionFrameAndOnlyTheFormationMovesOn) {
  Aliens.ArrayY = 150;
  HeroStat.AmmoX = 470;
  HeroStat.AmmoY = 200;
  Aliens.AmmoX = 480;
  Aliens.AmmoY = 300;
  Tick();
  EXPECT_EQ(Game.Status, 1);
  EXPECT_EQ(Aliens.Counter, 2) << "AnimateAliens ran twice";
  EXPECT_EQ(Host->Presents, 2);
  int shotY = HeroStat.AmmoY, alienShotY = Aliens.AmmoY;
  int bonusY = BonusAli.AmmoY, explodeFrame = Explode.Frame;

  Tick();
  EXPECT_EQ(Host->Presents, 3);
  EXPECT_EQ(Aliens.ArrayX, 11);
  EXPECT_EQ(HeroStat.AmmoY, shotY);
  EXPECT_EQ(Aliens.AmmoY, alienShotY);
  EXPECT_EQ(BonusAli.AmmoY, bonusY);
  EXPECT_EQ(Explode.Frame, explodeFrame);
}

struct HitCase {
  int Dx, Dy;
  bool Hit;
};

// The shot's 5 x 5 square must lie wholly inside the 50 x 50 cell.
TEST_F(Rules, ShotHitsAnAlienOnlyWhollyInsideItsCell) {
  const HitCase cases[] = {{0, 0, true},   {45, 45, true}, {46, 0, false},
                           {0, 46, false}, {-1, 0, false}, {0, -1, false}};
  const int points[3] = {30, 20, 10};
  for (int row = 0; row < 3; ++row) {
    for (const HitCase& c : cases) {
      SCOPED_TRACE("row " + std::to_string(row) + " dx " + std::to_string(c.Dx) + " dy " +
                   std::to_string(c.Dy));
      StartGame(nullptr, 1);
      Host->Events.clear();
      Game.Score = 0;
      Aliens.ArrayX = 33;
      Aliens.ArrayY = 20;
      Aliens.HitFrame = 2;
      int x = 33 + 100, y = 20 + 50 * row;  // column 2
      HeroStat.AmmoX = x + c.Dx;
      HeroStat.AmmoY = y + c.Dy;
      DrawAliens(PurpleA, 0);
      DrawAliens(GreenA, 1);
      DrawAliens(YellowA, 2);
      if (!c.Hit) {
        EXPECT_EQ(Aliens.NumAliens, 18);
        EXPECT_EQ(HeroStat.AmmoY, y + c.Dy);
        EXPECT_TRUE(Events("sound").empty());
        continue;
      }
      EXPECT_EQ(Zorvites[2][row], 0);
      EXPECT_EQ(Aliens.NumAliens, 17);
      EXPECT_EQ(HeroStat.AmmoY, 999);
      EXPECT_EQ(Game.Score, points[row]);
      EXPECT_EQ(Aliens.Momentum, 12);
      EXPECT_EQ(Aliens.HitLocX, x);
      EXPECT_EQ(Aliens.HitLocY, y);
      EXPECT_EQ(Aliens.HitFrame, 0);
      EXPECT_EQ(Aliens.HitAlien, row);
      EXPECT_EQ(Events("sound"), std::vector<std::string>{"Pop.Wav"});
    }
  }
}

TEST_F(Rules, HitAlienIsNotDrawnInTheTickOfItsHit) {
  Aliens.CurFrame = 3;
  HeroStat.AmmoX = 110;
  HeroStat.AmmoY = 60;
  ClearSurface();
  DrawAliens(GreenA, 1);
  EXPECT_EQ(Pixel(100, 50), 0);
  EXPECT_EQ(Pixel(50, 50), kGreen + 3);
  EXPECT_EQ(Pixel(150, 50), kGreen + 3);
}

TEST_F(Rules, HitAlienExplodesInTheNextTwoTicksWhereItWasHit) {
  HeroStat.AmmoX = 60;
  HeroStat.AmmoY = 40;  // moves to 30 first, inside column 1 of row 0
  Tick();
  ASSERT_EQ(Zorvites[1][0], 0);
  EXPECT_EQ(Game.Score, 30);
  EXPECT_EQ(Pixel(50, 0), 0);
  Tick();
  EXPECT_EQ(Pixel(50, 0), kPurple + 0);
  Tick();
  EXPECT_EQ(Aliens.ArrayX, 13) << "the formation moved on, the explosion stays";
  EXPECT_EQ(Pixel(50, 0), kPurple + 1);
  Tick();
  EXPECT_EQ(Pixel(50, 0), 0);
}

TEST_F(Rules, ExplosionFrameStopsCountingAtTwo) {
  Aliens.HitAlien = 1;
  Aliens.HitFrame = 0;
  for (int call = 0; call < 5; ++call) ExplodeAlien();
  EXPECT_EQ(Aliens.HitFrame, 2);

  Aliens.HitAlien = 999;  // level start: no alien hit yet
  Aliens.HitFrame = 0;
  Aliens.HitLocX = Aliens.HitLocY = 10;
  ClearSurface();
  ExplodeAlien();
  EXPECT_EQ(Pixel(10, 10), 0);
}

// By design, a shot that is not in flight (AmmoY 999) hits nothing, even where a
// formation descending in invasion mode has a cell around it; and the shot
// spent by a hit cannot hit again in the same tick.
TEST_F(Rules, IdleShotHitsNothingAndOneShotKillsAtMostOneAlien) {
  Game.Status = 1;
  Aliens.ArrayY = 960;
  HeroStat.AmmoX = 10;
  HeroStat.AmmoY = 999;
  Tick();
  EXPECT_EQ(Aliens.NumAliens, 18);
  EXPECT_TRUE(Events("sound").empty());

  Aliens.ArrayY = 920;
  HeroStat.AmmoY = 930;  // a shot left standing inside the row 0 cell
  Tick();
  EXPECT_EQ(Aliens.NumAliens, 17);
  EXPECT_EQ(Zorvites[0][0], 0);
  EXPECT_NE(Zorvites[0][1], 0) << "999 lies inside the row 1 cell below";
  EXPECT_EQ(Game.Score, 30);
}

struct BoundsCase {
  const char* Row0;
  const char* Row1;
  const char* Row2;
  int XOffset, WidthOffset, HeightOffset;
};

TEST_F(Rules, BoundsFollowTheEmptyOuterColumnsAndTheLowestRow) {
  const BoundsCase cases[] = {
      {"######", "######", "######", 0, 0, 150},
      {".#####", ".#####", ".#####", 50, 0, 150},
      {"..####", "..####", "..####", 100, 0, 150},
      {".....#", ".....#", ".....#", 250, 0, 150},
      {"#.####", "#.####", "#.####", 0, 0, 150},  // empty columns count only from the edge
      {"##.###", "##.###", "##.###", 0, 0, 150},  // a middle column changes nothing
      {"#####.", "#####.", "#####.", 0, 50, 150},
      {"####..", "####..", "####..", 0, 100, 150},
      {"#.....", "#.....", "#.....", 0, 250, 150},
      {"######", "######", "......", 0, 0, 100},
      {"######", "......", "......", 0, 0, 50},
      {"######", "......", "######", 0, 0, 150},  // row 1 empty before row 2
      {"..#...", "......", "......", 100, 150, 50},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(std::string(c.Row0) + " " + c.Row1 + " " + c.Row2);
    StartGame(nullptr, 1);
    SetGrid(c.Row0, c.Row1, c.Row2);
    ArrayStatus();
    EXPECT_EQ(Aliens.XOffset, c.XOffset);
    EXPECT_EQ(Aliens.WidthOffset, c.WidthOffset);
    EXPECT_EQ(Aliens.HeightOffset, c.HeightOffset);
  }
}

TEST_F(Rules, EmptyingRowTwoAfterRowOneDropsTheBottomTwoSteps) {
  SetGrid("######", "......", "######");
  ArrayStatus();
  EXPECT_EQ(Aliens.HeightOffset, 150);
  SetGrid("######", "......", "......");
  ArrayStatus();
  EXPECT_EQ(Aliens.HeightOffset, 50);
}

}  // namespace
