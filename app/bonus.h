// The bonus ship: it crosses the top of the playfield at an irregular pace once
// the formation has come down far enough, drops shots and is worth 250 points.
#pragma once

#include "host/types.h"

// Moves and draws the ship and its shot, and tests the cannon shot against the
// ship. Inactive until the formation has stepped down five times, and for the
// rest of the level once the ship is shot down.
void DisplayBonus();
// Tests the bonus shot against the cannon (a hit costs a life) and restarts the
// level five ticks into a destroyed cannon's explosion.
void BonusAmmo(HWND hWnd);
