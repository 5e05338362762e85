// Every record a tick of the game reads or writes, taken at one moment and put
// back later, so that many ticks can start from the same scene (the play-tick
// benchmark, the invariant checks' broken states).
#pragma once

#include "app/Zorvites.h"

struct GameSnapshot {
  struct HeroStat Hero;
  struct Explode Blast;
  struct Game Play;
  struct Pause Panels;
  struct Sheilds Shields[2];
  struct Aliens Formation;
  struct BonusAli Ship;
  struct Music Tunes;
  int Grid[6][3];
  int Keys[2];
  int Old;
  int New;

  // Takes the records as they are now.
  GameSnapshot();
  // Puts them back as they were taken.
  void Restore() const;
};
