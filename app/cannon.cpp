// The cannon's shot, the formation's one shot with its hit on the cannon, the
// shields that soak up shots from every side, and the explosion slot shared by
// the cannon, the shields and the bonus ship.
#include "app/cannon.h"

#include "app/Zorvites.h"
#include "app/random.h"
#include "host/mmsystem.h"

namespace {

// Left shield at (50, 300), right one at (400, 300); boxes include their bounds.
const int SheildX[2] = {50, 400};

bool InSheild(int s, int x, int y) {
  return x >= SheildX[s] && x <= SheildX[s] + 50 && y >= 300 && y <= 350;
}

// One shot against one shield: a shot inside the box adds a hit, and a shield
// with four hits or fewer absorbs it.
void TestSheild(int s, int x, int* AmmoY) {
  if (!InSheild(s, x, *AmmoY)) return;
  Sheilds[s].HitCount += 1;
  if (Sheilds[s].HitCount <= 4) {
    *AmmoY = 999;
    sndPlaySoundA("Splat.wav", SND_ASYNC);
  }
}

// 50 x (the lowest row of column c holding an alien + 1); 0 for an empty column.
int LaunchHeight(int c) {
  int Height = 150;
  if (!Zorvites[c][2]) Height -= 50;
  if (!Zorvites[c][1] && !Zorvites[c][2]) Height -= 50;
  if (!Zorvites[c][0] && !Zorvites[c][1] && !Zorvites[c][2]) Height -= 50;
  return Height;
}

}  // namespace

void ShotAtCannon(int x, int* AmmoY) {
  // The cannon's box is strict on every side; an exploding cannon can be hit again.
  if (HeroStat.ShipX < x && x < HeroStat.ShipX + 50 && 350 < *AmmoY && *AmmoY < 400) {
    HeroStat.Hit = true;
    Explode.ExplodeX = HeroStat.ShipX;
    Explode.ExplodeY = 350;
    Explode.Frame = 0;
    *AmmoY = 999;
    Game.Lives -= 1;
  }
}

void RestartAfterCannonLost(HWND hWnd) {
  if (HeroStat.Hit && Explode.Frame == 5) StartGame(hWnd, Game.Level);
}

void HandleHeroAmmo() {
  if (HeroStat.AmmoY < 0) HeroStat.AmmoY = 999;  // gone past the top
  if (HeroStat.AmmoY >= 999) return;
  HeroStat.AmmoY -= 10;
  HeroStat.AmmoFrame = HeroStat.AmmoFrame == 1 ? 0 : 1;
  SprDrv->TransBlt(HeroAmmo[HeroStat.AmmoFrame], HeroStat.AmmoX, HeroStat.AmmoY, 0);
}

void AliensAmmo(HWND hWnd) {
  // Reseeded from the seconds clock in every tick, on purpose: all picks made
  // within one second repeat the same numbers.
  game::srand(static_cast<unsigned>(HostTime(nullptr)));

  if (Aliens.AmmoY >= 450) {
    for (int pick = 0; pick < 6; ++pick) {
      int RandNum = game::rand() % 6;
      int Height = LaunchHeight(RandNum);
      if (Height > 0) {
        Aliens.AmmoX = 50 * RandNum + Aliens.ArrayX + 20;
        Aliens.AmmoY = Aliens.ArrayY + Height;
        break;
      }
    }
  }

  ShotAtCannon(Aliens.AmmoX, &Aliens.AmmoY);
  RestartAfterCannonLost(hWnd);

  Aliens.AmmoY += 12;
  SprDrv->TransBlt(AlienAmmo[Aliens.AmmoFrm], Aliens.AmmoX, Aliens.AmmoY, 0);
}

void DecoyStatus() {
  int before[2] = {Sheilds[0].HitCount, Sheilds[1].HitCount};

  TestSheild(0, HeroStat.AmmoX, &HeroStat.AmmoY);
  TestSheild(1, HeroStat.AmmoX, &HeroStat.AmmoY);
  TestSheild(0, Aliens.AmmoX, &Aliens.AmmoY);
  TestSheild(1, Aliens.AmmoX, &Aliens.AmmoY);
  TestSheild(0, BonusAli.AmmoX, &BonusAli.AmmoY);
  TestSheild(1, BonusAli.AmmoX, &BonusAli.AmmoY);

  for (int s = 0; s < 2; ++s) {
    // A shield collapses when its count reaches 4, also when two shots in one
    // tick carry it from 3 past 4.
    if (before[s] < 4 && Sheilds[s].HitCount >= 4) {
      Sheilds[s].HitCount = 5;
      Explode.ExplodeX = SheildX[s];
      Explode.ExplodeY = 300;
      Explode.Frame = 0;
    }
  }
}

void ExplodeObject() {
  if (Explode.Frame == 0) sndPlaySoundA("Explode.Wav", SND_ASYNC);
  if (Explode.Frame >= 8) return;
  SprDrv->TransBlt(Explosion[Explode.Frame], Explode.ExplodeX, Explode.ExplodeY, 0);
  Explode.Frame += 1;
}
