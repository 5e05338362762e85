// The bonus ship and its shot. Its pace comes from the generator reseeded every
// tick, so it keeps one step per second of the clock and changes with the next.
#include "app/bonus.h"

#include "app/Zorvites.h"
#include "app/cannon.h"
#include "app/random.h"
#include "host/mmsystem.h"

namespace {

// The cannon shot's 5 x 5 square wholly inside the ship's 50 x 50 square at y 0.
bool ShotInShip(int x, int y) {
  return BonusAli.XPos <= x && x + 5 <= BonusAli.XPos + 50 && 0 <= y && y + 5 <= 50;
}

}  // namespace

void DisplayBonus() {
  // Reseeded from the seconds clock in every tick, on purpose.
  game::srand(static_cast<unsigned>(HostTime(nullptr)));

  if (Aliens.ArrayY < 50 || BonusAli.Destroyed) return;

  BonusAli.Counter += 1;
  BonusAli.AmmoY += 10;
  BonusAli.AmmoFrm += 1;

  // A threshold of 40 ... 59 ticks, drawn anew every tick.
  if (game::rand() % 20 + 40 <= BonusAli.Counter) {
    BonusAli.XPos += game::rand() % 11;
    BonusAli.Frame += 1;
    if (BonusAli.Frame > 1) BonusAli.Frame = 0;
    if (BonusAli.XPos >= 550) {  // off at the right: wait at the left again
      BonusAli.XPos = -50;
      BonusAli.Counter = 0;
    }
    if (ShotInShip(HeroStat.AmmoX, HeroStat.AmmoY) && !BonusAli.Destroyed) {
      HeroStat.AmmoY = 999;
      Game.Score += 250;
      Explode.ExplodeX = BonusAli.XPos;
      Explode.ExplodeY = 0;
      Explode.Frame = 0;
      BonusAli.Destroyed = true;
      // Its shot leaves play with it, so that a shot stopped where it stood
      // can no longer hit the cannon or a shield unseen.
      BonusAli.AmmoY = 999;
    }
    if (!BonusAli.Destroyed) SprDrv->TransBlt(Bonus[BonusAli.Frame], BonusAli.XPos, 0, 0);
  }

  if (BonusAli.AmmoFrm > 3) BonusAli.AmmoFrm = 2;
  if (BonusAli.Destroyed) return;  // the shot has left play with the ship
  if (BonusAli.AmmoY >= 450) {
    BonusAli.AmmoY = 50;
    BonusAli.AmmoX = BonusAli.XPos + 10;
  }
  SprDrv->TransBlt(Bonus[BonusAli.AmmoFrm], BonusAli.AmmoX, BonusAli.AmmoY, 0);
}

void BonusAmmo(HWND hWnd) {
  ShotAtCannon(BonusAli.AmmoX, &BonusAli.AmmoY);
  RestartAfterCannonLost(hWnd);
}
