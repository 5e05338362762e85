// The cannon's shot, the formation's shot and its launch, the cannon's hit box
// for falling shots, the shields and the explosion slot.
#include "app/bonus.h"
#include "app/cannon.h"
#include "app/random.h"
#include "level_start.h"

namespace {

using rules_test::kAlienAmmo;
using rules_test::kExplosion;
using rules_test::kPhoton1;
using rules_test::kPhoton2;
using rules_test::kSheild;
using rules_test::Rules;
typedef std::vector<std::string> Lines;

// Seconds of the clock whose first picks of a column (rand() mod 6) are known.
constexpr int64_t kPicks024421 = 1000000000;  // 0, 2, 4, 4, 2, 1
constexpr int64_t kPicks034525 = 1000000001;  // 0, 3, 4, 5, 2, 5
constexpr int64_t kPicks224514 = 1000000002;  // 2, 2, 4, 5, 1, 4

TEST_F(Rules, CannonShotRisesThirtySevenTicksAlternatingItsImages) {
  HeroStat.ShipX = 200;
  Fire();
  Fire();  // in flight: refused, silent
  EXPECT_EQ(HeroStat.AmmoX, 222);
  EXPECT_EQ(HeroStat.AmmoY, 350);
  EXPECT_EQ(HeroStat.AmmoFrame, 1);
  EXPECT_EQ(Events("sound"), Lines{"Photon.Wav"});

  for (int tick = 1; tick <= 36; ++tick) {
    ClearSurface();
    HandleHeroAmmo();
    int y = 350 - 10 * tick;
    ASSERT_EQ(HeroStat.AmmoY, y) << tick;
    if (y >= 0) {
      EXPECT_EQ(Pixel(222, y), tick % 2 ? kPhoton1 : kPhoton2) << tick;
    }
  }
  HandleHeroAmmo();
  EXPECT_EQ(HeroStat.AmmoY, 999) << "gone in the 37th tick";
  Fire();
  EXPECT_EQ(HeroStat.AmmoY, 350);
}

struct BoxCase {
  int Dx, Y;
  bool Hit;
};

// Strict on every side: ShipX < x < ShipX + 50 and 350 < y < 400.
const BoxCase kCannonBox[] = {{0, 375, false},  {1, 375, true},  {49, 375, true}, {50, 375, false},
                              {25, 350, false}, {25, 351, true}, {25, 399, true}, {25, 400, false}};

TEST_F(Rules, AlienShotHitsTheCannonInsideItsStrictBox) {
  for (const BoxCase& c : kCannonBox) {
    SCOPED_TRACE("dx " + std::to_string(c.Dx) + " y " + std::to_string(c.Y));
    StartGame(nullptr, 1);
    Game.Lives = 3;
    HeroStat.ShipX = 200;
    Aliens.AmmoX = 200 + c.Dx;
    Aliens.AmmoY = c.Y;
    AliensAmmo(nullptr);
    EXPECT_EQ(HeroStat.Hit, c.Hit);
    EXPECT_EQ(Game.Lives, c.Hit ? 2 : 3);
    EXPECT_EQ(Aliens.AmmoY, (c.Hit ? 999 : c.Y) + 12) << "spent, then falls as every tick";
    EXPECT_EQ(Explode.Frame, c.Hit ? 0 : 999);
    if (c.Hit) {
      EXPECT_EQ(Explode.ExplodeX, 200);
      EXPECT_EQ(Explode.ExplodeY, 350);
    }
  }
}

TEST_F(Rules, BonusShotHitsTheCannonInsideItsStrictBox) {
  for (const BoxCase& c : kCannonBox) {
    SCOPED_TRACE("dx " + std::to_string(c.Dx) + " y " + std::to_string(c.Y));
    StartGame(nullptr, 1);
    Game.Lives = 3;
    HeroStat.ShipX = 200;
    BonusAli.AmmoX = 200 + c.Dx;
    BonusAli.AmmoY = c.Y;
    BonusAmmo(nullptr);
    EXPECT_EQ(HeroStat.Hit, c.Hit);
    EXPECT_EQ(Game.Lives, c.Hit ? 2 : 3);
    EXPECT_EQ(BonusAli.AmmoY, c.Hit ? 999 : c.Y);
    EXPECT_EQ(Explode.Frame, c.Hit ? 0 : 999);
    if (c.Hit) {
      EXPECT_EQ(Explode.ExplodeX, 200);
      EXPECT_EQ(Explode.ExplodeY, 350);
    }
  }
}

TEST_F(Rules, ExplodingCannonCanBeHitAgain) {
  Game.Lives = 3;
  HeroStat.ShipX = 200;
  HeroStat.Hit = true;
  Explode.Frame = 3;
  Aliens.AmmoX = 210;
  Aliens.AmmoY = 360;
  AliensAmmo(nullptr);
  EXPECT_EQ(Game.Lives, 2);
  EXPECT_EQ(Explode.Frame, 0);
  BonusAli.AmmoX = 220;
  BonusAli.AmmoY = 370;
  BonusAmmo(nullptr);
  EXPECT_EQ(Game.Lives, 1);
}

struct LaunchCase {
  const char* Row0;
  const char* Row1;
  const char* Row2;
  int Height;
};

// At kPicks224514 the first pick is column 2; every column holds the same.
TEST_F(Rules, AlienShotStartsBelowTheLowestAlienOfItsColumn) {
  const LaunchCase cases[] = {
      {"######", "######", "######", 150}, {"......", "......", "######", 150},
      {"######", "######", "......", 100}, {"......", "######", "......", 100},
      {"######", "......", "......", 50},
  };
  Host->NowSeconds = kPicks224514;
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(std::string(c.Row0) + " " + c.Row1 + " " + c.Row2);
    SetGrid(c.Row0, c.Row1, c.Row2);
    Aliens.ArrayX = 37;
    Aliens.ArrayY = 40;
    Aliens.AmmoY = 450;
    ClearSurface();
    AliensAmmo(nullptr);
    EXPECT_EQ(Aliens.AmmoX, 100 + 37 + 20);
    EXPECT_EQ(Aliens.AmmoY, 40 + c.Height + 12) << "drawn 12 below its start";
    EXPECT_EQ(Pixel(Aliens.AmmoX, Aliens.AmmoY), kAlienAmmo);
  }
}

TEST_F(Rules, EmptyColumnsAreRefusedForUpToSixPicks) {
  Host->NowSeconds = kPicks034525;
  SetGrid(".#####", ".#####", ".#####");
  Aliens.AmmoY = 450;
  AliensAmmo(nullptr);
  EXPECT_EQ(Aliens.AmmoX, 150 + 20) << "column 0 refused, column 3 taken";

  // None of the six picks of this second is column 1, the only one left.
  SetGrid(".#....", "......", "......");
  Aliens.AmmoX = 999;
  Aliens.AmmoY = 450;
  AliensAmmo(nullptr);
  EXPECT_EQ(Aliens.AmmoX, 999);
  EXPECT_EQ(Aliens.AmmoY, 462);

  SetGrid("......", "......", "......");
  Aliens.AmmoY = 470;
  AliensAmmo(nullptr);
  EXPECT_EQ(Aliens.AmmoX, 999);
  EXPECT_EQ(Aliens.AmmoY, 482);
}

TEST_F(Rules, AlienShotLaunchesOnlyOnceTheLastHasReached450) {
  Aliens.AmmoX = 300;
  Aliens.AmmoY = 449;
  AliensAmmo(nullptr);
  EXPECT_EQ(Aliens.AmmoX, 300);
  EXPECT_EQ(Aliens.AmmoY, 461);
}

// The generator is reseeded from the seconds clock on every call: within one
// second the same column is picked, whatever else drew numbers meanwhile.
TEST_F(Rules, LaunchColumnRepeatsWithinOneSecond) {
  for (int64_t second : {kPicks024421, kPicks224514}) {
    Host->NowSeconds = second;
    int column = second == kPicks024421 ? 0 : 2;
    for (int i = 0; i < 3; ++i) {
      game::rand();
      Aliens.AmmoY = 450;
      AliensAmmo(nullptr);
      EXPECT_EQ(Aliens.AmmoX, 50 * column + 20) << second;
    }
  }
}

struct SheildBoxCase {
  int X, Y;
  int Sheild;  // -1: none
};

TEST_F(Rules, ShieldBoxesIncludeTheirBounds) {
  const SheildBoxCase cases[] = {
      {50, 300, 0},  {100, 350, 0}, {49, 325, -1}, {101, 325, -1}, {75, 299, -1},
      {75, 351, -1}, {400, 300, 1}, {450, 350, 1}, {399, 325, -1}, {451, 325, -1},
  };
  for (const SheildBoxCase& c : cases) {
    SCOPED_TRACE("x " + std::to_string(c.X) + " y " + std::to_string(c.Y));
    Sheilds[0].HitCount = Sheilds[1].HitCount = 0;
    HeroStat.AmmoX = c.X;
    HeroStat.AmmoY = c.Y;
    DecoyStatus();
    EXPECT_EQ(Sheilds[0].HitCount, c.Sheild == 0 ? 1 : 0);
    EXPECT_EQ(Sheilds[1].HitCount, c.Sheild == 1 ? 1 : 0);
    EXPECT_EQ(HeroStat.AmmoY, c.Sheild < 0 ? c.Y : 999);
  }
}

TEST_F(Rules, ShieldAbsorbsFourShotsFromAnySourceThenCollapses) {
  auto shoot = [](int* x, int* y) {
    *x = 60;
    *y = 320;
    DecoyStatus();
    EXPECT_EQ(*y, 999) << "absorbed";
  };
  shoot(&HeroStat.AmmoX, &HeroStat.AmmoY);
  shoot(&Aliens.AmmoX, &Aliens.AmmoY);
  shoot(&BonusAli.AmmoX, &BonusAli.AmmoY);
  EXPECT_EQ(Sheilds[0].HitCount, 3);
  EXPECT_EQ(Explode.Frame, 999);
  shoot(&HeroStat.AmmoX, &HeroStat.AmmoY);
  EXPECT_EQ(Sheilds[0].HitCount, 5);
  EXPECT_EQ(Sheilds[1].HitCount, 0);
  EXPECT_EQ(Explode.ExplodeX, 50);
  EXPECT_EQ(Explode.ExplodeY, 300);
  EXPECT_EQ(Explode.Frame, 0);
  ExplodeObject();
  EXPECT_EQ(Events("sound"),
            (Lines{"Splat.wav", "Splat.wav", "Splat.wav", "Splat.wav", "Explode.Wav"}));

  // Gone: shots pass, and each call a shot spends in the box still counts.
  Host->Events.clear();
  Aliens.AmmoX = 60;
  Aliens.AmmoY = 320;
  DecoyStatus();
  EXPECT_EQ(Aliens.AmmoY, 320);
  EXPECT_EQ(Sheilds[0].HitCount, 6);
  EXPECT_EQ(Explode.Frame, 1);
  EXPECT_TRUE(Events("sound").empty());
}

// By design, a count carried from 3 past 4 in one call collapses the shield with
// its explosion too; the second shot finds no shield and passes.
TEST_F(Rules, TwoShotsCarryingAShieldPastFourCollapseItWithItsExplosion) {
  Sheilds[1].HitCount = 3;
  HeroStat.AmmoX = 420;
  HeroStat.AmmoY = 310;
  Aliens.AmmoX = 430;
  Aliens.AmmoY = 340;
  DecoyStatus();
  EXPECT_EQ(Sheilds[1].HitCount, 5);
  EXPECT_EQ(HeroStat.AmmoY, 999);
  EXPECT_EQ(Aliens.AmmoY, 340);
  EXPECT_EQ(Explode.ExplodeX, 400);
  EXPECT_EQ(Explode.ExplodeY, 300);
  EXPECT_EQ(Explode.Frame, 0);
  EXPECT_EQ(Events("sound"), Lines{"Splat.wav"});
}

TEST_F(Rules, OwnShotWearsTheShieldDownWhichShowsItsDamage) {
  HeroStat.ShipX = 40;
  Fire();
  Tick();
  EXPECT_EQ(HeroStat.AmmoY, 999) << "absorbed at y 340 in its first tick";
  EXPECT_EQ(Sheilds[0].HitCount, 1);
  EXPECT_EQ(Pixel(50, 300), kSheild + 1);
  EXPECT_EQ(Pixel(400, 300), kSheild + 0);
  EXPECT_EQ(Events("sound"), (Lines{"Photon.Wav", "Splat.wav"}));

  Sheilds[1].HitCount = 5;
  Tick();
  EXPECT_EQ(Pixel(400, 300), 0) << "a collapsed shield is not drawn";
}

// By design, a pack with fewer images than needed draws nothing for the missing
// ones; a shield pack that could not be read still lets play go on.
TEST_F(Rules, PlayGoesOnWithAShieldPackThatCouldNotBeRead) {
  DIB* unread = SprDrv->LoadSprites("Sheild.zrk");
  ASSERT_EQ(SpriteCount(unread), 0);
  Sheild = unread;
  for (int hits = 0; hits < 4; ++hits) {
    Sheilds[0].HitCount = Sheilds[1].HitCount = hits;
    Tick();
    EXPECT_EQ(Pixel(50, 300), 0);
    EXPECT_EQ(Pixel(400, 300), 0);
  }
  EXPECT_EQ(Game.Status, 0);
  EXPECT_EQ(Host->Presents, 4);
  FreeSpriteArray(unread);
}

TEST_F(Rules, ExplosionShowsEightFramesWithItsSoundInTheFirst) {
  Explode.ExplodeX = 120;
  Explode.ExplodeY = 200;
  Explode.Frame = 0;
  for (int frame = 0; frame < 8; ++frame) {
    ClearSurface();
    ExplodeObject();
    EXPECT_EQ(Pixel(120, 200), kExplosion + frame);
    EXPECT_EQ(Explode.Frame, frame + 1);
  }
  EXPECT_EQ(Events("sound"), Lines{"Explode.Wav"});
  for (int idle : {8, 999}) {
    Explode.Frame = idle;
    ClearSurface();
    ExplodeObject();
    EXPECT_EQ(Pixel(120, 200), 0);
    EXPECT_EQ(Explode.Frame, idle);
  }
  EXPECT_EQ(Events("sound").size(), 1u);
}

}  // namespace
