// The game's one 256-colour palette: what CreateHalftonePalette hands out, and
// the palette every piece of art the game ships is drawn in.
#pragma once

#include "formats/records.h"

// Layout (every flags byte 0):
//   0-9      static colours: black, dark red, dark green, olive, navy, purple,
//            teal, light grey, pale green (192,220,192), sky blue (166,202,240)
//   10-225   6x6x6 colour cube, levels 0, 51, 102, 153, 204, 255:
//            index 10 + 36*r + 6*g + b for level numbers r, g, b in 0..5
//   226-245  grey ramp 12, 24, ..., 243 (round(k*255/21), k = 1..20)
//   246-255  static colours: cream (255,251,240), medium grey (160,160,164),
//            dark grey, red, green, yellow, blue, magenta, cyan, white
const PALETTEENTRY* HalftoneEntries();  // 256 entries

// The same colours as a colour table (blue, green, red, 0).
void HalftoneColorTable(RGBQUAD table[256]);

constexpr int kHalftoneCubeStart = 10;
constexpr int kHalftoneGreyStart = 226;
