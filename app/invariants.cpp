// The rules' invariants, checked one group at a time; the first group that
// fails names what broke. Before the first game every record is zero, so
// several ranges only apply once StartGame has run.
#include "app/invariants.h"

#include <cstdarg>
#include <cstdio>

#include "app/Zorvites.h"

namespace {

char Broken[200];

// Keeps the text of the broken invariant; returns false for the check to pass on.
[[gnu::format(printf, 1, 2)]] bool Breaks(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(Broken, sizeof Broken, format, args);
  va_end(args);
  return false;
}

bool In(int value, int low, int high) { return value >= low && value <= high; }

bool FiftyStep(int value, int low, int high) { return In(value, low, high) && value % 50 == 0; }

// StartGame has run at least once (levels count from 1).
bool Started() { return Game.Level >= 1; }

bool ColumnEmpty(int c) { return !Zorvites[c][0] && !Zorvites[c][1] && !Zorvites[c][2]; }

bool RowEmpty(int r) {
  for (int c = 0; c < 6; ++c)
    if (Zorvites[c][r]) return false;
  return true;
}

int LivingCells() {
  int living = 0;
  for (auto& column : Zorvites)
    for (int cell : column) living += cell != 0;
  return living;
}

// The formation's bounds as ArrayStatus derives them from the grid: empty
// columns counted in from each side (five at most), and the lowest occupied row.
int GridXOffset() {
  int c = 0;
  while (c < 5 && ColumnEmpty(c)) ++c;
  return 50 * c;
}

int GridWidthOffset() {
  int c = 5;
  while (c > 0 && ColumnEmpty(c)) --c;
  return 50 * (5 - c);
}

int GridHeightOffset() {
  if (!RowEmpty(2)) return 150;
  return RowEmpty(1) ? 50 : 100;
}

// The grid, the alien count and the speed that every hit adds to.
bool AliensCounted() {
  int living = LivingCells();
  if (!In(Aliens.NumAliens, 0, 18) || Aliens.NumAliens != living)
    return Breaks("Aliens.NumAliens %d with %d living cells", Aliens.NumAliens, living);
  if (Started() && Aliens.Momentum != 10 + 2 * (18 - Aliens.NumAliens))
    return Breaks("Aliens.Momentum %d with %d aliens shot down", Aliens.Momentum,
                  18 - Aliens.NumAliens);
  return true;
}

// The bounds' values, and in play and title mode their agreement with the grid
// (ArrayStatus runs after every hit of a play tick; in invasion mode it stops).
bool OffsetsFollowGrid() {
  bool height = Started() ? FiftyStep(Aliens.HeightOffset, 50, 150) : Aliens.HeightOffset == 0;
  if (!FiftyStep(Aliens.XOffset, 0, 250) || !FiftyStep(Aliens.WidthOffset, 0, 250) || !height)
    return Breaks("Aliens.XOffset %d, WidthOffset %d, HeightOffset %d", Aliens.XOffset,
                  Aliens.WidthOffset, Aliens.HeightOffset);
  if (!Started() || Game.Status == 1) return true;
  if (Aliens.XOffset != GridXOffset() || Aliens.WidthOffset != GridWidthOffset() ||
      Aliens.HeightOffset != GridHeightOffset())
    return Breaks("Aliens offsets %d, %d, %d where the grid gives %d, %d, %d", Aliens.XOffset,
                  Aliens.WidthOffset, Aliens.HeightOffset, GridXOffset(), GridWidthOffset(),
                  GridHeightOffset());
  return true;
}

// The march: each occupied edge stays within one step of the playfield's, the
// formation only steps down by 10, and the counters keep their cycles.
bool FormationMarches() {
  if (!In(Aliens.dir, 0, 1) || !In(Aliens.Counter, 0, 6))
    return Breaks("Aliens.dir %d, Counter %d", Aliens.dir, Aliens.Counter);
  if (Aliens.ArrayY < 0 || Aliens.ArrayY % 10 != 0)
    return Breaks("Aliens.ArrayY %d", Aliens.ArrayY);
  if (!Started() || Aliens.NumAliens == 0) return true;
  int step = Aliens.Momentum + Game.Level;
  int left = Aliens.ArrayX + Aliens.XOffset;
  int right = Aliens.ArrayX + 300 - Aliens.WidthOffset;
  if (left <= -step || right >= 500 + step)
    return Breaks("formation edges %d ... %d a whole step (%d) past the playfield", left, right,
                  step);
  return true;
}

bool CannonInRange() {
  if (!In(HeroStat.ShipX, -4, 454)) return Breaks("HeroStat.ShipX %d", HeroStat.ShipX);
  if (HeroStat.AmmoY != 999 && !In(HeroStat.AmmoY, -10, 350))
    return Breaks("HeroStat.AmmoY %d", HeroStat.AmmoY);
  if (!In(HeroStat.AmmoX, 0, 476)) return Breaks("HeroStat.AmmoX %d", HeroStat.AmmoX);
  return true;
}

bool BonusInRange() {
  if (!In(BonusAli.XPos, -50, 549)) return Breaks("BonusAli.XPos %d", BonusAli.XPos);
  if (BonusAli.Counter < 0) return Breaks("BonusAli.Counter %d", BonusAli.Counter);
  return true;
}

// Every image number the rules draw with lies in its pack.
bool ImagesInPacks() {
  bool march = Started() ? In(Aliens.CurFrame, 2, 4) : Aliens.CurFrame == 0;
  if (!march) return Breaks("Aliens.CurFrame %d", Aliens.CurFrame);
  if (!In(Aliens.HitFrame, 0, 2)) return Breaks("Aliens.HitFrame %d", Aliens.HitFrame);
  if (!In(Aliens.HitAlien, 0, 2) && Aliens.HitAlien != 999)
    return Breaks("Aliens.HitAlien %d", Aliens.HitAlien);
  if (Aliens.AmmoFrm != 0) return Breaks("Aliens.AmmoFrm %d", Aliens.AmmoFrm);
  if (!In(HeroStat.AmmoFrame, 0, 1)) return Breaks("HeroStat.AmmoFrame %d", HeroStat.AmmoFrame);
  if (!In(BonusAli.Frame, 0, 1)) return Breaks("BonusAli.Frame %d", BonusAli.Frame);
  bool shot = Started() ? In(BonusAli.AmmoFrm, 2, 3) : BonusAli.AmmoFrm == 0;
  if (!shot) return Breaks("BonusAli.AmmoFrm %d", BonusAli.AmmoFrm);
  if (!In(Explode.Frame, 0, 8) && Explode.Frame != 999)
    return Breaks("Explode.Frame %d", Explode.Frame);
  for (int s = 0; s < 2; ++s)
    if (Sheilds[s].HitCount < 0) return Breaks("Sheilds[%d].HitCount %d", s, Sheilds[s].HitCount);
  return true;
}

// A loaded pack holds every image the rules take from it. A pack that did not
// load at all (count 0) has already been reported to the player.
bool PacksComplete() {
  struct Need {
    DIB* const* Pack;
    const char* File;
    int Images;
  };
  const Need needs[] = {{&PurpleA, "Purple.zrk", 5},      {&GreenA, "Green.zrk", 5},
                        {&YellowA, "Yellow.zrk", 5},      {&Bonus, "Bonus.zrk", 4},
                        {&Explosion, "Explode.zrk", 8},   {&Sheild, "Sheild.zrk", 4},
                        {&AlienAmmo, "AlienAmmo.zrk", 1}, {&Misc, "Misc.zrk", 1}};
  for (const Need& need : needs) {
    int count = SpriteCount(*need.Pack);
    if (count > 0 && count < need.Images)
      return Breaks("%s holds %d images, the rules draw %d", need.File, count, need.Images);
  }
  return true;
}

bool ModesKnown() {
  if (!In(Game.Status, 0, 2)) return Breaks("Game.Status %d", Game.Status);
  if (!In(Pause.Status, 0, 3)) return Breaks("Pause.Status %d", Pause.Status);
  if (!In(KeyBuff[0], 0, 1) || !In(KeyBuff[1], 0, 1) || (KeyBuff[0] && KeyBuff[1]))
    return Breaks("KeyBuff %d, %d", KeyBuff[0], KeyBuff[1]);
  if (!In(Music.Current, 0, 2)) return Breaks("Music.Current %d", Music.Current);
  // The extra-life test divides by it in every play tick.
  if (Started() && Game.Divide < 1) return Breaks("Game.Divide %d", Game.Divide);
  return true;
}

using Check = bool (*)();
const Check Checks[] = {AliensCounted, OffsetsFollowGrid, FormationMarches, CannonInRange,
                        BonusInRange,  ImagesInPacks,     PacksComplete,    ModesKnown};

}  // namespace

const char* BrokenInvariant() {
  for (Check check : Checks)
    if (!check()) return Broken;
  return nullptr;
}
