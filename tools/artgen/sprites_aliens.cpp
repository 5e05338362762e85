// The three alien kinds of the formation, each with a three-step march and a
// two-frame burst: a crystal-crested squid, a silicon crab and a winged eye.
#include <cmath>

#include "tools/artgen/sprites.h"

namespace sprites {

namespace {

// Draws the three aliens and their bursts from geometric shapes in a 50 x 50 space centred on x =
// 25. Each painter fills shapes from back to front, so the order of the fills decides what hides
// what. AlienPack gives each image a fresh layer, calls PaintAlienBurst or PaintAlien, and turns
// the layer into a canvas. ColorsOf supplies one palette per kind to both, so the shards of a
// burst match the alien they come from.
constexpr double kPi = 3.14159265358979323846;

struct Colors {
  Col Body, Deep, Light, Glow;
};

// Yellow leaves the switch and takes the final return, so the function also returns a palette for
// a value outside the enum.
Colors ColorsOf(Kind kind) {
  switch (kind) {
    case Kind::Purple:
      return {{178, 72, 214}, {104, 28, 150}, {236, 170, 255}, {255, 230, 255}};
    case Kind::Green:
      return {{72, 196, 64}, {28, 116, 40}, {180, 255, 120}, {240, 255, 210}};
    case Kind::Yellow:
      break;
  }
  return {{244, 188, 40}, {186, 96, 10}, {255, 236, 130}, {255, 255, 220}};
}

// A crystal: the lit half of each facet paler than the shaded half.
Paint Facets(double cx, Col light, Col dark) {
  // Splits on x alone at cx, so callers pass the x of the crystal's tip or middle. The colours are
  // captured by value because the returned paint outlives the parameters.
  return [=](double x, double) { return x < cx ? light : dark; };
}

// An eye of `radius` with a round or slit pupil and a glint.
void PaintEye(Layer& layer, double x, double y, double rx, double ry, Col iris, bool slit) {
  layer.Fill(Ellipse(x, y, rx, ry), Dome(x, y, rx, ry, iris, {0.55, 0.6, 0.2, 10}));
  Shape pupil = slit ? Ellipse(x, y, rx * 0.28, ry * 0.85) : Circle(x, y, std::min(rx, ry) * 0.45);
  layer.Fill(pupil, Col{20, 8, 24});
  layer.Fill(Circle(x - rx * 0.35, y - ry * 0.4, std::min(rx, ry) * 0.28), Col{255, 255, 255});
}

// A swaying limb from (x, y) along a sine, thinning from r0 to r1.
Shape Tentacle(double x, double y, double length, double lean, double sway, double phase, double r0,
               double r1) {
  Shape limb;
  double px = x, py = y;
  for (int k = 1; k <= 7; ++k) {
    double t = k / 7.0;
    double nx = x + lean * t + sway * t * std::sin(phase + t * 3.2);
    double ny = y + length * t;
    // The radius is fixed within a piece and shrinks from piece to piece: from 2.3 to 1.0, the
    // first is about 2.1 and the last exactly 1.0.
    Shape piece = Capsule(px, py, nx, ny, r0 + (r1 - r0) * t);
    // An empty Shape can't go into Union, so the first piece is taken as it is.
    limb = limb ? Union(limb, piece) : piece;
    px = nx, py = ny;
  }
  return limb;
}

void PaintSquid(Layer& layer, int step) {
  Colors c = ColorsOf(Kind::Purple);
  // Each step advances the wave by a third of a turn, so the march joins up smoothly when step 2
  // is followed by step 0.
  double phase = step * 2 * kPi / 3;
  const double roots[4] = {15.5, 21.5, 28.5, 34.5};
  const double leans[4] = {-3.5, -1.2, 1.2, 3.5};
  for (int i = 0; i < 4; ++i) {
    // The offset of 1.9 per limb keeps the four from swaying in unison. They are drawn first so
    // that the rim covers their roots at y = 27.
    Shape limb = Tentacle(roots[i], 27, 14, leans[i], 2.4, phase + i * 1.9, 2.3, 1.0);
    layer.Fill(limb, Relief(limb, c.Deep, 1.6));
  }
  // The crystal crest behind the dome.
  for (double side : {-1.0, 1.0}) {
    Shape spike = Polygon({{25 + side * 9, 3.5}, {25 + side * 5, 12}, {25 + side * 12, 13}});
    layer.Fill(spike, Facets(25 + side * 9, c.Light, c.Body));
  }
  layer.Fill(Polygon({{25, 1.5}, {21.5, 11}, {28.5, 11}}), Facets(25, c.Glow, c.Light));
  Shape dome = Intersect(Ellipse(25, 20, 13.5, 12), Box(0, 0, 50, 27));
  // The rim goes in before the dome, which hides its upper part; the five scallops hang below the
  // dome's flat cut at y = 27.
  Shape rim = Box(11.6, 23, 38.4, 27.5, 1);
  for (int i = 0; i < 5; ++i) rim = Union(rim, Circle(14 + i * 5.5, 27.2, 2.6));
  layer.Fill(rim, Relief(rim, Scale(c.Body, 0.8), 2));
  layer.Fill(dome, Dome(25, 19, 13.5, 12, c.Body));
  // Glow spots along the rim that chase round with the march.
  for (int i = 0; i < 5; ++i) {
    // Steps 0 and 1 each light two spots (0 and 3, then 1 and 4), while step 2 lights only spot 2.
    bool lit = i % 3 == step;
    layer.Fill(Circle(14 + i * 5.5, 27.4, 1.3), lit ? c.Glow : Col{120, 40, 150});
  }
  Col eye = {200, 255, 90};
  PaintEye(layer, 19.6, 19.5, 3.8, 2.9, eye, true);
  PaintEye(layer, 30.4, 19.5, 3.8, 2.9, eye, true);
  // Heavy brows give the frown.
  for (double side : {-1.0, 1.0}) {
    // The brows come after the eyes to cut off their tops. They are lowest near the middle, which
    // makes the frown.
    Shape brow = Polygon({{25 + side * 1.5, 18},
                          {25 + side * 9.5, 14.2},
                          {25 + side * 9.8, 16.2},
                          {25 + side * 2, 19.2}});
    layer.Fill(brow, Col{90, 20, 120});
  }
}

void PaintCrab(Layer& layer, int step) {
  Colors c = ColorsOf(Kind::Green);
  static const double kKnee[3] = {0, 1.6, -1.6};
  // Legs: three to a side, stepping in turn.
  for (int i = 0; i < 3; ++i) {
    // Each leg takes a different entry of the swing table, and over the three steps it passes
    // through all of them.
    double swing = kKnee[(step + i) % 3];
    double rootX = 18 + i * 3.2, kneeX = 11 + i * 3 + swing, footX = 8.5 + i * 4.2 + swing * 0.6;
    Shape leg = Union(Capsule(rootX, 29, kneeX, 34.5, 1.6), Capsule(kneeX, 34.5, footX, 43, 1.2));
    // Mirroring about x = 25 makes the opposite leg, so both sides move alike. Relief is given the
    // joined shape, so one fill shades the pair.
    leg = MirrorX(leg, 25);
    layer.Fill(leg, Relief(leg, c.Deep, 1.2));
  }
  // Raised claws, opening and closing with the march.
  const double open[3] = {0.32, 0.62, 0.12};
  // Negative lift raises the claw, since y grows downwards. The elbow moves half as far as the
  // jaw, so the arm bends instead of sliding.
  const double lift[3] = {0, -1.5, 0.8};
  double jawX = 7.5, jawY = 11.5 + lift[step];
  Shape arm = Union(Capsule(15, 25, 9.5, 20 + lift[step] * 0.5, 2.1),
                    Capsule(9.5, 20 + lift[step] * 0.5, jawX + 0.5, jawY + 3, 2.3));
  double a = open[step];
  // A wedge to cut out of the pincer, with sides a + 0.25 to the left and a - 0.25 to the right of
  // upright, so it opens by 2a and tilts outwards. Step 1 opens it by 1.24 radians, about 71
  // degrees, and step 2 by only 0.24. The length of 7 carries the cut past the pincer's edge.
  Shape gape = Polygon({{jawX + 0.6, jawY + 1.2},
                        {jawX - 7 * std::sin(a + 0.25), jawY - 7 * std::cos(a + 0.25)},
                        {jawX + 7 * std::sin(a - 0.25), jawY - 7 * std::cos(a - 0.25)}});
  Shape pincer = Subtract(Ellipse(jawX, jawY, 4.2, 4.8), gape);
  Shape claw = MirrorX(Union(arm, pincer), 25);
  layer.Fill(claw, Relief(claw, c.Body, 1.8));
  // Eyes on stalks.
  Shape stalks = MirrorX(Capsule(21.5, 19, 19.5, 11, 1.1), 25);
  layer.Fill(stalks, Relief(stalks, c.Deep, 1));
  // The shell, ridged, with crystals grown on its back.
  Shape shell = Union(Ellipse(25, 24.5, 13, 8.5), Box(15, 24, 35, 31, 3));
  // Painted after the legs, arms and stalks so that the shell hides where they join the body.
  layer.Fill(shell, Dome(25, 23, 13, 9.5, c.Body));
  Shape ridges =
      Union(Capsule(25, 17, 25, 31, 0.45),
            MirrorX(Union(Capsule(19.5, 17.5, 17, 30, 0.45), Capsule(15, 22, 12.6, 26, 0.4)), 25));
  layer.Overlay(ridges, Flat(Scale(c.Deep, 0.85)), 0.85);
  for (double side : {-1.0, 1.0}) {
    Shape gem = Polygon({{25 + side * 5, 13.5}, {25 + side * 3.2, 18.5}, {25 + side * 7.4, 18.2}});
    layer.Fill(gem, Facets(25 + side * 5, Col{200, 255, 250}, Col{60, 190, 200}));
  }
  PaintEye(layer, 19.5, 10, 2.9, 2.9, Col{255, 80, 50}, false);
  PaintEye(layer, 30.5, 10, 2.9, 2.9, Col{255, 80, 50}, false);
  // Mandibles.
  Shape fangs = MirrorX(Polygon({{21.5, 30}, {24, 30}, {23.2, 35.5}}), 25);
  layer.Fill(fangs, Facets(22.8, Col{240, 250, 200}, Col{170, 180, 120}));
}

void PaintWingedEye(Layer& layer, int step) {
  Colors c = ColorsOf(Kind::Yellow);
  const double tips[3] = {8, 17, 27};
  double ty = tips[step];
  // Membrane wings with a scalloped trailing edge.
  Shape wing = Polygon({{18, 18.5},
                        {10, (18.5 + ty) / 2 - 2},
                        {3.5, ty},
                        {5.5, ty + 4.5},
                        {8, (ty + 30) / 2 - 0.5},
                        {11, (ty + 30) / 2 + 2.5},
                        {13.5, 27.5},
                        {18.5, 29}});
  wing = MirrorX(wing, 25);
  layer.Fill(wing, Relief(wing, Col{236, 128, 26}, 2.2));
  // The veins use ty as well and so follow the membrane from step to step.
  Shape veins = MirrorX(
      Union(Capsule(17, 21, 4.5, ty + 0.5, 0.5), Capsule(17, 24, 8.5, (ty + 30) / 2 + 0.5, 0.45)),
      25);
  layer.Overlay(veins, Flat(Col{150, 60, 10}), 0.9);
  Shape feelers = MirrorX(Capsule(21.5, 16, 18, 7.5, 0.8), 25);
  layer.Fill(feelers, Flat(c.Deep));
  layer.Fill(MirrorX(Circle(17.8, 7, 1.7), 25), Dome(17.8, 7, 1.7, 1.7, Col{255, 90, 40}));
  Shape sting = Polygon({{21.5, 30}, {28.5, 30}, {25, 39}});
  layer.Fill(sting, Facets(25, c.Light, c.Deep));
  // The body covers the inner ends of the wings, the feelers and the top of the sting, so it has
  // to come after them.
  layer.Fill(Circle(25, 24, 9.6), Dome(25, 24, 9.6, 9.6, c.Body));
  // The eye under a heavy lid.
  Shape white = Ellipse(25, 25, 6.6, 5.2);
  layer.Fill(white, Dome(25, 25, 6.6, 5.2, Col{250, 245, 230}, {0.6, 0.5, 0.2, 10}));
  layer.Fill(Intersect(white, Circle(25, 25.4, 3.9)), Dome(25, 25.4, 3.9, 3.9, Col{230, 40, 30}));
  layer.Fill(Circle(25, 25.4, 1.8), Col{20, 8, 8});
  layer.Fill(Circle(23.6, 24, 0.9), Col{255, 255, 255});
  // The lid is one unit larger than the white all round and is cut off at y = 22.6. On step 1 the
  // cut drops to 23.4, a slight blink in the middle of the march.
  Shape lid = Intersect(Ellipse(25, 25, 7.6, 6.2), Box(10, 10, 40, 22.6 + (step == 1 ? 0.8 : 0)));
  layer.Fill(lid, Relief(lid, Scale(c.Body, 0.88), 1.6));
}

// Shards flung from the middle: `reach` how far, `size` how big.
void PaintShards(Layer& layer, Colors c, int seed, double reach, double size) {
  for (int i = 0; i < 11; ++i) {
    // Each shard has its own eleventh of the circle and is shifted by at most 0.6 of that slot, so
    // the ring looks irregular without shards trading places.
    double angle = (i + Hash01(i, 1, seed) * 0.6) * 2 * kPi / 11;
    // Reach and size have to fit the cell together. With reach 18 and size 3.2 the farthest corner
    // is about 19.8 + 4.2 = 24 from the middle, just inside the half width of 25.
    double r = reach * (0.8 + 0.3 * Hash01(i, 2, seed));
    double x = 25 + r * std::cos(angle), y = 25 + r * std::sin(angle);
    double s = size * (0.7 + 0.6 * Hash01(i, 3, seed)), turn = Hash01(i, 4, seed) * 2 * kPi;
    // Uneven angles of 2.3 and 4 radians and a shorter third corner make a splinter instead of a
    // regular triangle.
    Shape shard = Polygon({{x + s * std::cos(turn), y + s * std::sin(turn)},
                           {x + s * std::cos(turn + 2.3), y + s * std::sin(turn + 2.3)},
                           {x + s * 0.6 * std::cos(turn + 4), y + s * 0.6 * std::sin(turn + 4)}});
    layer.Fill(shard, Facets(x, c.Light, i % 2 ? c.Body : c.Deep));
  }
}

}  // namespace

void PaintAlien(Layer& layer, Kind kind, int step) {
  switch (kind) {
    case Kind::Purple:
      return PaintSquid(layer, step);
    case Kind::Green:
      return PaintCrab(layer, step);
    case Kind::Yellow:
      return PaintWingedEye(layer, step);
  }
}

void PaintAlienBurst(Layer& layer, Kind kind, int frame) {
  Colors c = ColorsOf(kind);
  // Gives the kinds the seeds 3, 10 and 17, so their bursts differ from each other but repeat from
  // run to run.
  int seed = static_cast<int>(kind) * 7 + 3;
  if (frame == 0) {
    Shape rays;
    for (int i = 0; i < 10; ++i) {
      double angle = (i + 0.5 * Hash01(i, 0, seed)) * 2 * kPi / 10;
      // Long and short rays alternate, 18 and 12 units plus up to 3.
      double r = (i % 2 ? 12 : 18) + 3 * Hash01(i, 5, seed);
      Shape ray = Polygon({{25 + r * std::cos(angle), 25 + r * std::sin(angle)},
                           {25 + 4 * std::cos(angle + 0.5), 25 + 4 * std::sin(angle + 0.5)},
                           {25 + 4 * std::cos(angle - 0.5), 25 + 4 * std::sin(angle - 0.5)}});
      // The rays are merged first so that one gradient runs across the whole star.
      rays = rays ? Union(rays, ray) : ray;
    }
    layer.Fill(rays, RadialGradient(25, 25, 18, c.Glow, c.Body));
    PaintShards(layer, c, seed, 13, 3.2);
    // The white core has radius 7 and hides the ray bases, which lie only 4 from the middle.
    layer.Fill(Circle(25, 25, 7), RadialGradient(25, 25, 7, Col{255, 255, 255}, c.Light));
    return;
  }
  // Any frame other than 0 comes here. The seed is one higher, so the shards don't simply repeat
  // frame 0 farther out.
  PaintShards(layer, c, seed + 1, 18, 3.2);
  for (int i = 0; i < 14; ++i) {
    double angle = Hash01(i, 6, seed) * 2 * kPi, r = 6 + 14 * Hash01(i, 7, seed);
    double x = 25 + r * std::cos(angle), y = 25 + r * std::sin(angle);
    layer.Fill(Circle(x, y, 0.6 + 0.7 * Hash01(i, 8, seed)), i % 3 ? c.Light : c.Glow);
  }
}

// Bursts come first and the march after them, an order that callers naming the images by position
// depend on.
std::vector<Canvas> AlienPack(Kind kind) {
  std::vector<Canvas> images;
  for (int frame = 0; frame < 2; ++frame) {
    Layer layer(kCell, kCell);
    PaintAlienBurst(layer, kind, frame);
    images.push_back(layer.ToCanvas(0.35, true));
  }
  for (int step = 0; step < 3; ++step) {
    Layer layer(kCell, kCell);
    PaintAlien(layer, kind, step);
    images.push_back(layer.ToCanvas(0.35, true));
  }
  return images;
}

}  // namespace sprites
