// The player's cannon and its photon, the aliens' shot, and the bonus saucer
// with its own shot.
#include <cmath>

#include "tools/artgen/sprites.h"

namespace sprites {

namespace {

// Draws the cannon and saucer from layered shapes and the small shots from character maps. The
// ships are painted from back to front on a Layer, each part hiding the joints of those before it,
// and then dithered and outlined by ToCanvas; the shots go through FromMap with exact colours per
// character and no smoothing. Reordering the fills changes what is visible. Where a frame is
// taken, 0 selects the first picture and the shot maps treat any other value as the second.
constexpr double kAxis = 24.5;  // the cannon's barrel is centred where its shot leaves
const Col kSteel = {176, 180, 190};
const Col kGlass = {90, 200, 250};
const Col kRed = {230, 40, 30};
const Col kBlue = {50, 90, 200};

using Legend = std::vector<std::pair<char, Rgb>>;

// Needs at least one row. The first row sets the width, so the rows of a map should be equally
// long.
Canvas FromMap(const std::vector<std::string>& rows, const Legend& legend) {
  Canvas canvas(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  canvas.Blit(rows, 0, 0, legend);
  return canvas;
}

void PaintTreads(Layer& layer) {
  Shape track = Box(3.5, 38, 45.5, 47.5, 4.7);
  layer.Fill(track, Relief(track, Col{60, 62, 70}, 2.5));
  for (int i = 0; i < 5; ++i) {
    // Wheels sit at 9, 16.75, 24.5, 32.25 and 40, so the middle one falls on kAxis. Changing the
    // count or spacing needs a new start to stay centred.
    double x = 9 + i * 7.75;
    layer.Fill(Circle(x, 42.8, 3.1), Dome(x, 42.8, 3.1, 3.1, Col{120, 124, 136}));
    layer.Fill(Circle(x, 42.8, 1.1), Col{40, 40, 48});
  }
}

}  // namespace

// Works in drawing units on the caller's layer, so the layer's scale and origin decide the final
// size and place.
void PaintHeroShip(Layer& layer) {
  PaintTreads(layer);
  Shape hull = Polygon({{5, 39.5}, {44, 39.5}, {39.5, 29}, {9.5, 29}});
  layer.Fill(hull, Relief(hull, kSteel, 2.2));
  // Cutting the skirt from the hull makes it follow the sloping sides, and its own Relief then
  // gives it a separate raised edge.
  Shape skirt = Intersect(hull, Box(0, 34.5, 50, 40));
  layer.Fill(skirt, Relief(skirt, kBlue, 1.2));
  // Only the left stripe is described; the copy spans 35 to 41, since x maps to 49 - x.
  Shape stripes = MirrorX(Polygon({{8.6, 36}, {14, 36}, {13.4, 38}, {8, 38}}), kAxis);
  layer.Fill(stripes, kRed);
  // Side pods with lamps.
  Shape pods = MirrorX(Box(5.5, 25.5, 11, 32, 2), kAxis);
  layer.Fill(pods, Relief(pods, kBlue, 1.5));
  layer.Fill(MirrorX(Circle(8.2, 28, 1.3), kAxis), Col{255, 230, 80});
  // The barrel with its muzzle, then the turret dome over its foot.
  Shape barrel = Box(22, 9, 27, 27, 1);
  layer.Fill(barrel, Relief(barrel, Col{200, 208, 220}, 2.4));
  Shape muzzle = Box(20.8, 4.5, 28.2, 10.5, 1.5);
  layer.Fill(muzzle, Relief(muzzle, Col{110, 120, 140}, 2));
  layer.Fill(Box(22.5, 3.8, 26.5, 5.5, 0.8), Col{120, 255, 255});
  for (double y : {14.0, 19.0}) {
    Shape coil = Box(21.4, y, 27.6, y + 1.6, 0.6);
    layer.Fill(coil, Relief(coil, Col{60, 200, 255}, 0.8));
  }
  // The turret spans y from 20.5 to its flat cut at 31, which hides the barrel's end at 27. It
  // must therefore be filled after the barrel.
  Shape turret = Intersect(Ellipse(kAxis, 30, 10.5, 9.5), Box(0, 0, 50, 31));
  layer.Fill(turret, Dome(kAxis, 29, 10.5, 9.5, kSteel));
  Shape canopy = Intersect(Ellipse(kAxis, 28.5, 6.5, 5.2), Box(0, 0, 50, 29.5));
  layer.Fill(canopy, Dome(kAxis, 28, 6.5, 5.2, kGlass, {0.45, 0.7, 0.9, 14}));
}

Canvas HeroShip() {
  Layer layer(kCell, kCell);
  PaintHeroShip(layer);
  return layer.ToCanvas(0.3, true);
}

Canvas Photon(int frame) {
  const Legend legend = {
      {'W', {255, 255, 255}}, {'C', {153, 255, 255}}, {'B', {0, 204, 255}}, {'D', {0, 102, 204}}};
  if (frame == 0)
    return FromMap({"..W..", ".CWC.", "CWWWC", ".CWC.", ".CWC.", "..C..", ".BCB.", "..B..", ".DBD.",
                    "..D..", "..B..", "..D.."},
                   legend);
  // The blank last row keeps this frame 12 rows high like the first, so switching frames does not
  // change the sprite's size.
  return FromMap({"..C..", ".CWC.", ".WWW.", "CWWWC", ".CWC.", ".BWB.", "..C..", ".DBD.", "..B..",
                  "..D..", ".D.D.", "....."},
                 legend);
}

Canvas AlienShot() {
  const Legend legend = {{'W', {255, 255, 204}},
                         {'Y', {255, 220, 60}},
                         {'O', {255, 102, 0}},
                         {'R', {230, 0, 0}},
                         {'K', {120, 0, 0}}};
  return FromMap({"..KK..", ".KRRK.", ".RYYR.", "KRYWOK", ".KOYRK", "..KRYO", ".KOYRK", "KOYRK.",
                  "ORYK..", "KRYOK.", ".KOYRK", "..KRYO", ".KOYRK", "KOYRK.", ".RYK..", "..K..."},
                 legend);
}

Canvas BonusShip(int frame) {
  Layer layer(kCell, 44);
  // The pilot's glass dome.
  Shape dome = Intersect(Ellipse(25, 20, 11, 12), Box(0, 0, 50, 21));
  layer.Fill(dome, Dome(25, 18, 11, 11, Col{120, 230, 200}, {0.4, 0.6, 0.9, 12}));
  Shape pilot = Union(Ellipse(25, 15.5, 3.6, 4.2), Ellipse(25, 21, 6, 3.5));
  // Overlay keeps the pilot within the glass: its body reaches down to 24.5, but below the dome
  // nothing is covered yet. At 0.85 some of the glass colour shows through.
  layer.Overlay(pilot, Flat(Col{40, 110, 70}), 0.85);
  layer.Fill(Ellipse(23.6, 15, 1.1, 1.5), Col{255, 60, 60});
  layer.Fill(Ellipse(26.4, 15, 1.1, 1.5), Col{255, 60, 60});
  // Silver upper disc, red rim band, dark underside.
  Shape under = Ellipse(25, 31, 16, 6.5);
  layer.Fill(under, Dome(25, 29, 16, 7, Col{90, 90, 110}));
  Shape disc = Ellipse(25, 25.5, 23.5, 7);
  layer.Fill(disc, Dome(25, 23, 23.5, 8.5, Col{200, 205, 220}));
  Shape band = Intersect(disc, Box(0, 26.2, 50, 30));
  layer.Fill(band, Relief(band, Col{210, 30, 40}, 1.2));
  for (int i = 0; i < 7; ++i) {
    double x = 7 + i * 6;
    // Neighbouring lamps alternate: frame 0 lights 0, 2, 4 and 6, frame 1 lights 1, 3 and 5. Of
    // these, lamp 4 and lamp 1 are the cyan ones.
    bool lit = (i + frame) % 2 == 0;
    Col lamp = lit ? (i % 3 == 1 ? Col{120, 255, 255} : Col{255, 240, 90}) : Col{110, 40, 40};
    layer.Fill(Circle(x, 28, lit ? 1.5 : 1.2), lamp);
  }
  // The emitter under the saucer pulses between the frames.
  double glow = frame == 0 ? 4.5 : 3.2;
  Shape emitter = Ellipse(25, 36.5, glow, glow * 0.55);
  // The gradient is round with the emitter's half width as radius, while the ellipse is only 0.55
  // as tall, so the full pink is reached at the sides but not at top and bottom.
  layer.Fill(emitter, RadialGradient(25, 36.5, glow, Col{255, 255, 255}, Col{255, 80, 200}));
  return layer.ToCanvas(0.3, true);
}

Canvas BonusShot(int frame) {
  const Legend legend = {{'W', {255, 255, 255}},
                         {'P', {255, 153, 255}},
                         {'M', {255, 0, 255}},
                         {'V', {153, 0, 204}},
                         {'K', {102, 0, 102}}};
  if (frame == 0)
    return FromMap({"..V..", "..M..", ".VPV.", "..M..", ".MPM.", "VPWPV", "MWWWM", "MWWWM", "VPWPV",
                    ".MPM.", "..V..", "....."},
                   legend);
  // The blank row is at the top here and at the bottom in the other frame, so the shot sits one
  // row lower within the same 12 rows.
  return FromMap({".....", "..V..", ".VMV.", "..P..", "VMPMV", ".PWP.", "MWWWM", "PWWWP", "MPWPM",
                  ".VMV.", "..M..", "..V.."},
                 legend);
}

}  // namespace sprites
