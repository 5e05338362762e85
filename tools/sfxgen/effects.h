// The five sound effects the game plays, each made from scratch.
#pragma once

#include "tools/sfxgen/synth.h"

Samples Photon();   // the cannon fires: a bright falling zap
Samples Pop();      // an alien is hit: a falling bloop with a crunch on top
Samples Splat();    // a shot hits a shield: a wet noisy splash over a thud
Samples Explode();  // something blows up: a noise burst over a long rumble
Samples Free();     // an extra life: a rising major arpeggio
