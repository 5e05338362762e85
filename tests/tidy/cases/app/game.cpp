// app/ keeps the game's naming as written: nothing here may be reported, though
// the top rules would flag every name. Checked by tests/tidy/check_rules.
struct HERO_STAT {
  int ShipX;
  int lives_left;
};
HERO_STAT HeroStat;
const int RowPoints = 10;
int next_seed = 1;
void srand_like(unsigned Seed);
