// The title screen's fighter: the player's cannon reimagined as a sleek craft.
#pragma once

#include "tools/shipgen/model.h"

// A broad hull on two treads, a turret with a glass canopy and the cannon's
// barrel standing up from it, and swept wings with a blue pod on each. +y is
// the turret's side (the title view turns the model upside down, which puts it
// on top) and +z the nose. The model is centred on the origin across (x) and
// along (z) so that it turns about its middle; y = 0, where the eye looks from,
// is the hull's waist, so the hull is seen from the side and the wings from
// just below, where the title view's light falls.
Model BuildShip();
