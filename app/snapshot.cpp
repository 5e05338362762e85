// Taking and putting back the records of a tick.
#include "app/snapshot.h"

#include <cstring>

// Copies each record by value, so later ticks cannot change what was taken.
GameSnapshot::GameSnapshot()
    : Hero(HeroStat),
      Blast(Explode),
      Play(Game),
      Panels(Pause),
      Formation(Aliens),
      Ship(BonusAli),
      Tunes(Music),
      Old(OldTime),
      New(NewTime) {
  std::memcpy(Shields, Sheilds, sizeof Shields);
  std::memcpy(Grid, Zorvites, sizeof Grid);
  std::memcpy(Keys, KeyBuff, sizeof Keys);
}

// Only the records go back; images, scores, JoyCenter and the title view's angles stay as they are
// at the time of the call.
void GameSnapshot::Restore() const {
  HeroStat = Hero;
  Explode = Blast;
  Game = Play;
  Pause = Panels;
  Aliens = Formation;
  BonusAli = Ship;
  Music = Tunes;
  OldTime = Old;
  NewTime = New;
  std::memcpy(Sheilds, Shields, sizeof Shields);
  std::memcpy(Zorvites, Grid, sizeof Grid);
  std::memcpy(KeyBuff, Keys, sizeof Keys);
}
