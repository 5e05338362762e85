// The player's cannon and everything near the ground: the cannon shot, the
// formation's shot, the two shields and the one explosion slot.
#pragma once

#include "host/types.h"

// Moves the cannon shot up 10 pixels and draws it; a shot past the top leaves play.
void HandleHeroAmmo();
// Launches the formation's shot from a random occupied column when it is free,
// tests it against the cannon (a hit costs a life), restarts the level five
// ticks into a destroyed cannon's explosion, then lets the shot fall and draws it.
void AliensAmmo(HWND hWnd);
// Lets each shield absorb up to four shots from any source; the fourth makes
// it collapse with an explosion.
void DecoyStatus();
// A falling shot at (x, *AmmoY) inside the cannon's strict box destroys it: the
// cannon's explosion starts, a life is lost and the shot leaves play.
void ShotAtCannon(int x, int* AmmoY);
// Restarts the level once a destroyed cannon's explosion slot reaches frame 5.
void RestartAfterCannonLost(HWND hWnd);
// Draws the next frame of the explosion showing, with its sound in the first.
void ExplodeObject();
