// The bonus ship: its gate, its jerky pace from the reseeded generator, its
// wrap, the cannon shot's hit on it and its own shot.
#include "app/bonus.h"
#include "level_start.h"

namespace {

using rules_test::kBonus;
using rules_test::kExplosion;
using rules_test::Rules;
typedef std::vector<std::string> Lines;

// Seconds of the clock with a known threshold (rand() mod 20 + 40) and step
// (the next rand() mod 11).
constexpr int64_t kThreshold44Step8 = 1000000002;
constexpr int64_t kThreshold46Step9 = 1000000001;
constexpr int64_t kThreshold55Step5 = 1000000003;

class BonusShip : public Rules {
 protected:
  void SetUp() override {
    Rules::SetUp();
    Host->NowSeconds = kThreshold44Step8;
    Aliens.ArrayY = 50;
    BonusAli.XPos = 100;
  }
  bool SurfaceBlank() const {
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 500; ++x)
        if (Pixel(x, y)) return false;
    return true;
  }
};

TEST_F(BonusShip, StaysAwayUntilTheFormationHasSteppedDownFiveTimes) {
  Aliens.ArrayY = 40;
  ClearSurface();
  DisplayBonus();
  EXPECT_EQ(BonusAli.Counter, 0);
  EXPECT_EQ(BonusAli.AmmoY, 999);
  EXPECT_TRUE(SurfaceBlank());

  Aliens.ArrayY = 50;
  DisplayBonus();
  EXPECT_EQ(BonusAli.Counter, 1);
  EXPECT_EQ(BonusAli.XPos, 100) << "below the threshold the ship waits";
  EXPECT_EQ(BonusAli.AmmoX, 110);
  EXPECT_EQ(BonusAli.AmmoY, 50) << "the first open tick starts a shot";
  EXPECT_EQ(Pixel(110, 50), kBonus + 3);
  EXPECT_EQ(Pixel(100, 0), 0);
}

TEST_F(BonusShip, ShipRunsOnceItsCounterReachesTheThresholdOfTheSecond) {
  BonusAli.Counter = 42;
  DisplayBonus();
  EXPECT_EQ(BonusAli.XPos, 100);

  ClearSurface();
  DisplayBonus();
  EXPECT_EQ(BonusAli.XPos, 108);
  EXPECT_EQ(BonusAli.Frame, 1);
  EXPECT_EQ(Pixel(108, 0), kBonus + 1);
  ClearSurface();
  DisplayBonus();
  EXPECT_EQ(BonusAli.XPos, 116) << "the same step within the second";
  EXPECT_EQ(Pixel(116, 0), kBonus + 0);

  Host->NowSeconds = kThreshold46Step9;
  DisplayBonus();
  EXPECT_EQ(BonusAli.XPos, 125);
  BonusAli.Counter = 44;
  DisplayBonus();
  EXPECT_EQ(BonusAli.XPos, 125) << "45 is short of this second's threshold";
}

TEST_F(BonusShip, ShipWrapsFrom550ToMinus50AndCountsAgain) {
  Host->NowSeconds = kThreshold55Step5;
  BonusAli.XPos = 540;
  BonusAli.Counter = 60;
  DisplayBonus();
  EXPECT_EQ(BonusAli.XPos, 545);
  EXPECT_EQ(BonusAli.Counter, 61);
  DisplayBonus();
  EXPECT_EQ(BonusAli.XPos, -50);
  EXPECT_EQ(BonusAli.Counter, 0);
}

struct ShipHitCase {
  int Dx, Y;
  bool Hit;
};

// The shot's 5 x 5 square wholly inside the running ship's 50 x 50 square.
TEST_F(BonusShip, RunningShipIsHitByAShotWhollyInsideIt) {
  const ShipHitCase cases[] = {{0, 0, true},    {45, 40, true},  {45, 45, true}, {20, -10, false},
                               {20, 46, false}, {46, 20, false}, {-1, 20, false}};
  for (const ShipHitCase& c : cases) {
    SCOPED_TRACE("dx " + std::to_string(c.Dx) + " y " + std::to_string(c.Y));
    BonusAli = {100, 0, 999, 2, 0, 50, false};
    Explode.Frame = 999;
    Game.Score = 0;
    HeroStat.AmmoX = 108 + c.Dx;
    HeroStat.AmmoY = c.Y;
    ClearSurface();
    DisplayBonus();
    EXPECT_EQ(BonusAli.XPos, 108);
    EXPECT_EQ(BonusAli.Destroyed, c.Hit);
    if (!c.Hit) {
      EXPECT_EQ(HeroStat.AmmoY, c.Y);
      EXPECT_EQ(Game.Score, 0);
      EXPECT_EQ(Pixel(108, 0), kBonus + 1);
      continue;
    }
    EXPECT_EQ(HeroStat.AmmoY, 999);
    EXPECT_EQ(Game.Score, 250);
    EXPECT_EQ(Explode.ExplodeX, 108);
    EXPECT_EQ(Explode.ExplodeY, 0);
    EXPECT_EQ(Explode.Frame, 0);
    EXPECT_EQ(BonusAli.AmmoY, 999);
    EXPECT_TRUE(SurfaceBlank()) << "neither ship nor shot drawn";
  }
}

TEST_F(BonusShip, WaitingShipCannotBeHit) {
  BonusAli.Counter = 10;
  HeroStat.AmmoX = 110;
  HeroStat.AmmoY = 20;
  DisplayBonus();
  EXPECT_FALSE(BonusAli.Destroyed);
  EXPECT_EQ(HeroStat.AmmoY, 20);
}

// By design, the shot of a ship shot down leaves play at once, so a shot stopped
// inside the cannon's box costs no life.
TEST_F(BonusShip, ShotDownShipTakesItsShotOutOfPlay) {
  BonusAli.Counter = 50;
  HeroStat.ShipX = 200;
  BonusAli.AmmoX = 210;
  BonusAli.AmmoY = 350;  // falls to 360, inside the cannon's box
  HeroStat.AmmoX = 110;
  HeroStat.AmmoY = 30;  // rises to 20, inside the ship at 108
  Tick();
  EXPECT_TRUE(BonusAli.Destroyed);
  EXPECT_EQ(Game.Score, 250);
  EXPECT_EQ(BonusAli.AmmoY, 999);
  EXPECT_FALSE(HeroStat.Hit);
  EXPECT_EQ(Game.Lives, 3);
  EXPECT_EQ(Pixel(210, 360), 0);
  EXPECT_EQ(Pixel(108, 0), kExplosion + 0);
  EXPECT_EQ(Events("sound"), Lines{"Explode.Wav"});

  int counter = BonusAli.Counter;
  Tick(3);
  EXPECT_EQ(BonusAli.Counter, counter);
  EXPECT_EQ(BonusAli.AmmoY, 999);
  EXPECT_EQ(Game.Lives, 3);
}

TEST_F(BonusShip, ShotFallsTenPerTickAndStartsAgainUnderTheShipAt450) {
  for (int call = 1; call <= 40; ++call) {
    ClearSurface();
    DisplayBonus();
    ASSERT_EQ(BonusAli.AmmoY, 40 + 10 * call) << call;
    EXPECT_EQ(BonusAli.AmmoX, 110);
    EXPECT_EQ(Pixel(110, BonusAli.AmmoY), kBonus + (call % 2 ? 3 : 2)) << call;
  }
  BonusAli.XPos = 300;
  DisplayBonus();
  EXPECT_EQ(BonusAli.AmmoY, 50);
  EXPECT_EQ(BonusAli.AmmoX, 310);
}

}  // namespace
