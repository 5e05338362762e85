// Level start, the level restart after a lost cannon, the next level, extra
// lives and game over, through the frame loop where the order matters.
#include <cstring>

#include "level_start.h"

namespace {

using rules_test::Rules;
typedef std::vector<std::string> Lines;

bool SameImage(const DIB& a, const DIB& b) {
  return a.hBits && b.hBits && a.Info.biWidth == b.Info.biWidth &&
         a.Info.biHeight == b.Info.biHeight && a.Info.biSizeImage == b.Info.biSizeImage &&
         std::memcmp(a.hBits, b.hBits, a.Info.biSizeImage) == 0;
}

// The scene `title` as the game's data holds it.
bool ShowsScene(const char* title) {
  DIB scene = SprDrv->LoadSprite("Scenes.zrk", title);
  bool same = SameImage(BackGround, scene);
  SprDrv->FreeDib(scene);
  return same;
}

TEST_F(Rules, LevelStartResetsTheLevelAndKeepsTheRest) {
  std::memset(Zorvites, 0, sizeof Zorvites);
  HeroStat = {1, 2, 3, 1, true};
  Game = {2, 4, 5, 6789, 7};
  BonusAli = {1, 123, 3, 3, 1, 9, true};
  Aliens = {false, 4, 5, 1, 77, 88, 1, 2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 3, 40};
  Explode = {21, 22, 3};
  Sheilds[0].HitCount = 2;
  Sheilds[1].HitCount = 6;
  Music.Current = 2;
  Music.Capiable = true;

  StartGame(nullptr, 8);

  for (int c = 0; c < 6; ++c)
    for (int r = 0; r < 3; ++r) EXPECT_NE(Zorvites[c][r], 0) << c << "," << r;
  EXPECT_EQ(HeroStat.ShipX, 350);
  EXPECT_EQ(HeroStat.AmmoX, 250);
  EXPECT_EQ(HeroStat.AmmoY, 999);
  EXPECT_EQ(HeroStat.AmmoFrame, 1) << "kept";
  EXPECT_FALSE(HeroStat.Hit);
  EXPECT_EQ(Game.Status, 0);
  EXPECT_EQ(Game.Level, 8);
  EXPECT_EQ(Game.Divide, 4);
  EXPECT_EQ(Game.Lives, 5);
  EXPECT_EQ(Game.Score, 6789);
  EXPECT_EQ(BonusAli.XPos, -50);
  EXPECT_EQ(BonusAli.AmmoX, 123) << "kept";
  EXPECT_EQ(BonusAli.AmmoY, 999);
  EXPECT_EQ(BonusAli.AmmoFrm, 2);
  EXPECT_EQ(BonusAli.Frame, 0);
  EXPECT_EQ(BonusAli.Counter, 0);
  EXPECT_FALSE(BonusAli.Destroyed);
  EXPECT_TRUE(Aliens.Successful);
  EXPECT_EQ(Aliens.CurFrame, 2);
  EXPECT_EQ(Aliens.Counter, 0);
  EXPECT_EQ(Aliens.dir, 0);
  EXPECT_EQ(Aliens.HitLocX, 77) << "kept";
  EXPECT_EQ(Aliens.HitLocY, 88) << "kept";
  EXPECT_EQ(Aliens.HitFrame, 1) << "kept";
  EXPECT_EQ(Aliens.HitAlien, 999);
  EXPECT_EQ(Aliens.AmmoX, 999);
  EXPECT_EQ(Aliens.AmmoY, 999);
  EXPECT_EQ(Aliens.AmmoFrm, 0);
  EXPECT_EQ(Aliens.ArrayX, 0);
  EXPECT_EQ(Aliens.ArrayY, 0);
  EXPECT_EQ(Aliens.XOffset, 0);
  EXPECT_EQ(Aliens.YOffset, 0);
  EXPECT_EQ(Aliens.WidthOffset, 0);
  EXPECT_EQ(Aliens.HeightOffset, 150);
  EXPECT_EQ(Aliens.NumAliens, 18);
  EXPECT_EQ(Aliens.Momentum, 10);
  EXPECT_EQ(Explode.ExplodeX, 21) << "kept";
  EXPECT_EQ(Explode.ExplodeY, 22) << "kept";
  EXPECT_EQ(Explode.Frame, 999);
  EXPECT_EQ(Sheilds[0].HitCount, 0);
  EXPECT_EQ(Sheilds[1].HitCount, 0);
  EXPECT_EQ(Music.Current, 0);
  EXPECT_FALSE(Music.Capiable) << "no MIDI device";
  EXPECT_FALSE(Music.Playing);
  EXPECT_TRUE(Events("mci").empty());
}

TEST_F(Rules, LevelPicksItsSceneByLevelModFive) {
  UseGameData();
  const std::pair<int, const char*> scenes[] = {
      {1, "Desert Sands"}, {3, "Midnight Moon"}, {5, "Grass Land"}, {6, "Desert Sands"}};
  for (const auto& [level, title] : scenes) {
    StartGame(nullptr, level);
    EXPECT_TRUE(ShowsScene(title)) << level;
  }
}

TEST_F(Rules, LevelStartRestartsTheLevelTune) {
  Host->Midi = true;
  StartGame(nullptr, 2);
  EXPECT_EQ(Events("mci"), (Lines{"open MUSIC\\FifthSym.Mid", "play"}));
  Host->Events.clear();
  Music.Current = 1;
  StartGame(nullptr, 2);
  EXPECT_TRUE(Music.Capiable);
  EXPECT_TRUE(Music.Playing);
  EXPECT_EQ(Music.Current, 0);
  EXPECT_EQ(Events("mci"), (Lines{"stop", "close", "open MUSIC\\FifthSym.Mid", "play"}));
}

TEST_F(Rules, ClearedWaveStartsTheNextLevel) {
  Game.Score = 1230;
  SetGrid("......", "......", "......");
  Tick();
  EXPECT_EQ(Game.Level, 2);
  EXPECT_EQ(Aliens.NumAliens, 18);
  EXPECT_EQ(Game.Score, 1230);
  EXPECT_EQ(Game.Lives, 3);
}

// A lost cannon on level 3 with 4 aliens left: five ticks of explosion, then the
// whole level again with the score, the lives left and the carried values.
TEST_F(Rules, LostCannonRestartsTheLevelFiveTicksAfterTheHit) {
  UseGameData();
  Host->Midi = true;
  StartGame(nullptr, 3);
  Game.Score = 1234;
  SetGrid("#.....", "..#...", "#....#");
  Sheilds[0].HitCount = 2;
  Sheilds[1].HitCount = 5;
  HeroStat.AmmoFrame = 1;
  Aliens.HitLocX = 77;
  Aliens.HitLocY = 88;
  Aliens.HitFrame = 2;
  Aliens.HitAlien = 1;
  BonusAli.AmmoX = 123;
  HeroStat.ShipX = 200;
  Aliens.AmmoX = 220;
  Aliens.AmmoY = 360;
  Tick();
  ASSERT_TRUE(HeroStat.Hit);
  EXPECT_EQ(Game.Lives, 2);
  Tick(4);
  EXPECT_TRUE(HeroStat.Hit);
  EXPECT_EQ(Explode.Frame, 5);
  EXPECT_EQ(Aliens.NumAliens, 4);
  Host->Events.clear();

  Tick();
  EXPECT_FALSE(HeroStat.Hit);
  EXPECT_EQ(Aliens.NumAliens, 18);
  EXPECT_EQ(Sheilds[0].HitCount, 0);
  EXPECT_EQ(Sheilds[1].HitCount, 0);
  EXPECT_EQ(HeroStat.ShipX, 350);
  EXPECT_EQ(Game.Level, 3);
  EXPECT_TRUE(ShowsScene("Midnight Moon"));
  EXPECT_EQ(Game.Score, 1234);
  EXPECT_EQ(Game.Lives, 2);
  EXPECT_EQ(Events("mci"), (Lines{"stop", "close", "open MUSIC\\FifthSym.Mid", "play"}));
  EXPECT_EQ(Aliens.Counter, 1) << "BonusAmmo restarts before the formation's steps";
  EXPECT_EQ(HeroStat.AmmoFrame, 1);
  EXPECT_EQ(Aliens.HitLocX, 77);
  EXPECT_EQ(Aliens.HitLocY, 88);
  EXPECT_EQ(Aliens.HitFrame, 2);
  EXPECT_EQ(BonusAli.AmmoX, 123);
  EXPECT_EQ(Explode.ExplodeX, 200);
  EXPECT_EQ(Explode.ExplodeY, 350);
  EXPECT_EQ(Explode.Frame, 999);
}

TEST_F(Rules, ShieldExplosionTakingTheSlotDelaysTheRestart) {
  SetGrid("######", "######", "#.....");
  HeroStat.ShipX = 200;
  Aliens.AmmoX = 220;
  Aliens.AmmoY = 360;
  Tick(2);
  ASSERT_TRUE(HeroStat.Hit);
  Sheilds[0].HitCount = 3;
  HeroStat.AmmoX = 60;
  HeroStat.AmmoY = 340;  // rises into the left shield's box
  Tick();
  EXPECT_EQ(Sheilds[0].HitCount, 5);
  EXPECT_EQ(Explode.ExplodeX, 50);
  Tick(4);
  EXPECT_TRUE(HeroStat.Hit) << "the cannon's own frame 5 has been taken over";
  EXPECT_EQ(Aliens.NumAliens, 13);
  EXPECT_EQ(Explode.Frame, 5);
  Tick();
  EXPECT_FALSE(HeroStat.Hit);
  EXPECT_EQ(Aliens.NumAliens, 18);
}

struct ExtraLifeCase {
  int Score, Divide;
  bool Extra;
};

TEST_F(Rules, ExtraLifeEveryThreeThousandPointsAtMostOnePerTick) {
  const ExtraLifeCase cases[] = {
      {2999, 1, false}, {3000, 1, true}, {5999, 2, false}, {6000, 2, true}, {9000, 1, true}};
  for (const ExtraLifeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Score) + " / " + std::to_string(c.Divide));
    Host->Events.clear();
    Game.Score = c.Score;
    Game.Divide = c.Divide;
    Game.Lives = 3;
    Tick();
    EXPECT_EQ(Game.Score, c.Score + (c.Extra ? 100 : 0));
    EXPECT_EQ(Game.Divide, c.Divide + c.Extra);
    EXPECT_EQ(Game.Lives, 3 + c.Extra);
    EXPECT_EQ(Events("sound"), c.Extra ? Lines{"Free.Wav"} : Lines{});
  }
  Tick(3);  // 9100 / 2, 9200 / 3, then 9300 / 4 falls short
  EXPECT_EQ(Game.Lives, 6);
  EXPECT_EQ(Game.Score, 9300);
}

TEST_F(Rules, TenPointsShortOfThreeThousandAnAlienBringsTheExtraLifeNextTick) {
  Game.Score = 2990;
  HeroStat.AmmoX = 110;
  HeroStat.AmmoY = 120;  // rises to 110, inside column 2 of row 2
  Tick();
  EXPECT_EQ(Game.Score, 3000);
  EXPECT_EQ(Game.Lives, 3);
  Tick();
  EXPECT_EQ(Game.Score, 3100);
  EXPECT_EQ(Game.Lives, 4);
  EXPECT_EQ(Events("sound"), (Lines{"Pop.Wav", "Free.Wav"}));
}

// The fourth lost cannon: the next tick ends the game with the ending tune and
// a title frame, and the level restart that was pending never comes.
TEST_F(Rules, LastLostCannonEndsTheGameWithoutARestart) {
  Host->Midi = true;
  NewGame();
  Game.Lives = 0;
  SetGrid("######", "......", "#.....");
  HeroStat.ShipX = 200;
  Aliens.AmmoX = 220;
  Aliens.AmmoY = 360;
  Tick();
  EXPECT_EQ(Game.Lives, -1);
  EXPECT_EQ(Game.Status, 0);
  Host->Events.clear();
  int presents = Host->Presents;

  Tick();
  EXPECT_EQ(Game.Status, 2);
  EXPECT_EQ(Host->Presents, presents + 2) << "play frame, then title frame";
  EXPECT_EQ(Music.Current, 2);
  EXPECT_EQ(Events("mci"), (Lines{"stop", "close", "open MUSIC\\Ending.Mid", "play"}));

  Tick(10);
  EXPECT_EQ(Game.Status, 2);
  EXPECT_TRUE(HeroStat.Hit);
  EXPECT_EQ(Aliens.NumAliens, 7);
  EXPECT_EQ(Game.Lives, -1);
}

}  // namespace
