// The sprite pictures, one function per picture or set; each draws into a
// layer of any scale, so the same drawing serves a sprite and the icon.
#pragma once

#include <vector>

#include "tools/artgen/canvas.h"
#include "tools/artgen/sprites_paint.h"

namespace sprites {

constexpr int kCell = 50;  // aliens, cannon, shields and explosions fill 50 x 50

enum class Kind { Purple, Green, Yellow };

// An alien on a kCell x kCell drawing area: frames 0 and 1 of its burst, or
// step 0..2 of its march.
void PaintAlien(Layer& layer, Kind kind, int step);
void PaintAlienBurst(Layer& layer, Kind kind, int frame);
void PaintHeroShip(Layer& layer);

// The five images of one alien pack: burst 0, 1, then march 0, 1, 2.
std::vector<Canvas> AlienPack(Kind kind);
Canvas HeroShip();
Canvas Photon(int frame);  // 0 or 1
Canvas AlienShot();
Canvas BonusShip(int frame);            // 0 or 1
Canvas BonusShot(int frame);            // 0 or 1
std::vector<Canvas> ShieldStages();     // after 0, 1, 2 and 3 hits
std::vector<Canvas> ExplosionFrames();  // 8
Canvas StatusBar();
Canvas Emblem();    // the panels' picture, on index 255
Canvas Sentinel();  // the information panel's figure, on index 0

}  // namespace sprites
