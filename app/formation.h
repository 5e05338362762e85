// The alien formation: its march, its landing, the cannon shot's hits on it and
// the explosion of the alien hit last.
#pragma once

#include "gfx/MEMDC.h"
#include "host/types.h"

// Cycles the march image 2, 3, 4 every sixth tick; Aliens.Counter runs 1 ... 6.
void AnimateAliens();
// Every third tick: turns at the edges (stepping down 10 at the left one) and
// steps Momentum + Level pixels. On every call: a formation whose bottom edge
// has reached y 300 lands, switching to invasion mode with its tune.
void MoveAliens(HWND hWnd);
// Tests the cannon shot against each cell of row `Row` (a hit empties the cell,
// spends the shot and scores) and draws the row's living aliens from AlienDib.
void DrawAliens(DIB* AlienDib, int Row);
// Draws frames 0 and 1 of the last hit alien's explosion in the two ticks after
// the hit.
void ExplodeAlien();
// Brings the formation's occupied bounds up to date as columns and rows empty.
void ArrayStatus();
