// The eighteen aliens: six columns and three rows that march as one block, turn
// at the playfield's edges, step down at the left one and speed up with every
// alien shot down.
#include "app/formation.h"

#include "app/Zorvites.h"
#include "app/music.h"
#include "host/mmsystem.h"

namespace {

const int RowPoints[3] = {30, 20, 10};

bool ColumnEmpty(int c) { return !Zorvites[c][0] && !Zorvites[c][1] && !Zorvites[c][2]; }

bool RowEmpty(int r) {
  for (int c = 0; c < 6; ++c)
    if (Zorvites[c][r]) return false;
  return true;
}

// The pack of the row's kind: purple on top, then green, then yellow.
DIB* RowPack(int Row) {
  switch (Row) {
    case 0:
      return PurpleA;
    case 1:
      return GreenA;
    case 2:
      return YellowA;
    default:
      return nullptr;
  }
}

}  // namespace

void AnimateAliens() {
  if (Aliens.Counter == 6) {
    Aliens.Counter = 0;
    Aliens.CurFrame = Aliens.CurFrame == 4 ? 2 : Aliens.CurFrame + 1;
  }
  Aliens.Counter += 1;
}

void MoveAliens(HWND hWnd) {
  if (Aliens.Counter == 3 || Aliens.Counter == 6) {
    // The turn is tested before the step, so the bounds may pass an edge by
    // less than one step before the formation turns back.
    if (Aliens.ArrayX + 300 - Aliens.WidthOffset >= 500 && Aliens.dir == 0) {
      Aliens.dir = 1;
    } else if (Aliens.ArrayX + Aliens.XOffset <= 0 && Aliens.dir == 1) {
      Aliens.ArrayY += 10;
      Aliens.dir = 0;
    }
    if (Aliens.dir == 0) Aliens.ArrayX += Aliens.Momentum + Game.Level;
    if (Aliens.dir == 1) Aliens.ArrayX -= Aliens.Momentum + Game.Level;
  }

  if (Aliens.ArrayY + Aliens.HeightOffset >= 300 && Game.Status != 1) {
    Game.Status = 1;     // landed: invasion mode
    StartTune(hWnd, 1);  // the invasion tune
  }
}

void DrawAliens(DIB* AlienDib, int Row) {
  for (int c = 0; c < 6; ++c) {
    int x = Aliens.ArrayX + 50 * c;
    int y = Aliens.ArrayY + 50 * Row;

    // The shot's 5 x 5 square must lie wholly inside the cell. A shot that is
    // not in flight hits nothing, wherever the formation has descended to.
    bool inFlight = HeroStat.AmmoY != 999;
    if (inFlight && x <= HeroStat.AmmoX && HeroStat.AmmoX + 5 <= x + 50 && y <= HeroStat.AmmoY &&
        HeroStat.AmmoY + 5 <= y + 50 && Zorvites[c][Row]) {
      sndPlaySoundA("Pop.Wav", SND_ASYNC);
      Zorvites[c][Row] = 0;
      HeroStat.AmmoY = 999;
      Aliens.HitLocX = x;
      Aliens.HitLocY = y;
      Aliens.HitFrame = 0;
      Aliens.HitAlien = Row;
      Aliens.Momentum += 2;
      Aliens.NumAliens -= 1;
      Game.Score += RowPoints[Row];
    }

    if (Zorvites[c][Row]) SprDrv->TransBlt(AlienDib[Aliens.CurFrame], x, y, 0);
  }
}

void ExplodeAlien() {
  if (Aliens.HitFrame < 2 && Aliens.HitAlien >= 0 && Aliens.HitAlien <= 2) {
    SprDrv->TransBlt(RowPack(Aliens.HitAlien)[Aliens.HitFrame], Aliens.HitLocX, Aliens.HitLocY, 0);
  }
  // Keeps counting; only 0 and 1 draw. Held at 2 so that it never overflows.
  if (Aliens.HitFrame < 2) Aliens.HitFrame += 1;
}

void ArrayStatus() {
  // Empty columns counted in from the left edge, then in from the right edge.
  if (ColumnEmpty(0)) Aliens.XOffset = 50;
  for (int c = 1; c <= 4; ++c)
    if (ColumnEmpty(c) && Aliens.XOffset == 50 * c) Aliens.XOffset = 50 * (c + 1);

  if (ColumnEmpty(5)) Aliens.WidthOffset = 50;
  for (int c = 4; c >= 1; --c)
    if (ColumnEmpty(c) && Aliens.WidthOffset == 50 * (5 - c)) Aliens.WidthOffset = 50 * (6 - c);

  if (RowEmpty(2) && Aliens.HeightOffset == 150) Aliens.HeightOffset = 100;
  if (RowEmpty(1) && Aliens.HeightOffset == 100) Aliens.HeightOffset = 50;
}
