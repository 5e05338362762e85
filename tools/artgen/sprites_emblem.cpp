// The pictures of the title panels: the game's badge, and a Zorvite sentinel
// standing guard with its crystal staff.
#include <cmath>

#include "tools/artgen/sprites.h"
#include "tools/artgen/sprites_font.h"

namespace sprites {

namespace {

// Composes two panel pictures by filling shapes from back to front on a layer of fixed size.
// Emblem builds a gold medallion with a night sky, a planet and the purple alien, then lays a
// ribbon across it. Sentinel stacks robe, arms with staff, and head, in that order, so that the
// head's tendrils fall over the collar. The part painters use absolute coordinates chosen for
// their layer, except PaintStarfield and PaintPlanet, which take a centre and radius.
constexpr double kPi = 3.14159265358979323846;
constexpr uint8_t kPanelClear = 255;  // the panels draw the badge with white as see-through

const Col kGold = {236, 186, 70};
const Col kViolet = {150, 60, 196};

// `inside` is used as a distance that is negative within the shape. It serves both as the area to
// fill and as the test for the stars.
void PaintStarfield(Layer& layer, Shape inside, double cx, double cy, double r) {
  layer.Fill(inside, RadialGradient(cx, cy - r * 0.3, r * 1.3, Col{40, 50, 120}, Col{8, 8, 40}));
  for (int i = 0; i < 40; ++i) {
    double x = cx - r + 2 * r * Hash01(i, 1, 9), y = cy - r + 2 * r * Hash01(i, 2, 9);
    // Positions are drawn from the square round the disc, so those in the corners are dropped and
    // fewer than 40 stars may appear. The margin of 1 also keeps the largest star, radius 0.9,
    // from spilling over the edge.
    if (inside(x, y) > -1) continue;
    double bright = Hash01(i, 3, 9);
    layer.Fill(Circle(x, y, bright > 0.8 ? 0.9 : 0.55),
               Lerp(Col{120, 130, 200}, Col{255, 255, 240}, bright));
  }
}

void PaintPlanet(Layer& layer, double cx, double cy, double r) {
  // The ring is drawn in two halves so that it circles the planet: the upper half before the
  // globe, the lower half after it. For r = 8 the outer edge is 15.2 by 4 and the hole 11.2 by
  // 2.4.
  Shape back = Subtract(Ellipse(cx, cy, r * 1.9, r * 0.5), Box(cx - 3 * r, cy, cx + 3 * r, cy + r));
  Shape ringBack = Subtract(back, Ellipse(cx, cy, r * 1.4, r * 0.3));
  layer.Fill(ringBack, Col{200, 150, 90});
  layer.Fill(Circle(cx, cy, r), Dome(cx, cy, r, r, Col{90, 170, 120}));
  layer.Overlay(Intersect(Circle(cx, cy, r), Box(cx - r, cy - r * 0.15, cx + r, cy + r * 0.12)),
                Flat(Col{60, 120, 90}), 0.8);
  Shape front =
      Subtract(Ellipse(cx, cy, r * 1.9, r * 0.5), Box(cx - 3 * r, cy - r, cx + 3 * r, cy));
  layer.Fill(Subtract(front, Ellipse(cx, cy, r * 1.4, r * 0.3)), Col{240, 200, 120});
}

// A ribbon across the badge, with folded tails, bearing `text`.
void PaintRibbon(Layer& layer, const char* text) {
  // The tails go in before the band, which overlaps their inner ends by 4 units. The small dark
  // triangle fills the corner just under the band and reads as the fold.
  for (double side : {-1.0, 1.0}) {
    Shape tail = Polygon({{70 + side * 52, 82},
                          {70 + side * 68, 82},
                          {70 + side * 62, 91},
                          {70 + side * 68, 100},
                          {70 + side * 52, 100}});
    layer.Fill(tail, Relief(tail, Col{150, 20, 30}, 2));
    layer.Fill(Polygon({{70 + side * 52, 100}, {70 + side * 58, 100}, {70 + side * 58, 95}}),
               Col{90, 10, 20});
  }
  Shape band = Polygon({{14, 76}, {126, 76}, {126, 95}, {70, 99}, {14, 95}});
  layer.Fill(band, Relief(band, Col{210, 36, 44}, 2.5));
  TextStyle style;
  style.Cap = 11;
  style.Stroke = 2.4;
  style.Tracking = 1.2;
  // Centres the text on x = 70. The width must be measured with the style used for drawing, so the
  // style has to be complete by now.
  double left = 70 - TextWidth(text, style) / 2;
  // A dark copy shifted by 0.8 each way goes under the letters as their shadow.
  layer.Fill(TextShape(text, left + 0.8, 81.8, style), Col{90, 10, 20});
  Shape letters = TextShape(text, left, 81, style);
  layer.Fill(letters, Relief(letters, Col{255, 226, 120}, 0.8));
}

// The sentinel's head: the dome and crest of the purple kind, grown large.
void PaintHead(Layer& layer) {
  for (double side : {-1.0, 1.0}) {
    Shape spike = Polygon({{38 + side * 11, 5}, {38 + side * 6, 18}, {38 + side * 15, 19}});
    layer.Fill(spike, [=](double x, double) {
      return (x < 38 + side * 11) ? Col{236, 170, 255} : kViolet;
    });
  }
  layer.Fill(Polygon({{38, 1.5}, {33.5, 15}, {42.5, 15}}), [](double x, double) {
    return x < 38 ? Col{255, 230, 255} : Col{236, 170, 255};
  });
  for (int i = 0; i < 4; ++i) {
    // The tendrils spread from the middle with leans of -2.4, -0.8, 0.8 and 2.4, and the lower
    // half of each swings partly back. Their tops at y = 34 end up behind the dome, which is cut
    // off at 36.
    double x = 29 + i * 6, lean = (i - 1.5) * 1.6;
    Shape tendril =
        Union(Capsule(x, 34, x + lean, 46, 2.2), Capsule(x + lean, 46, x + lean * 0.5, 56, 1.4));
    layer.Fill(tendril, Relief(tendril, Col{104, 28, 150}, 1.6));
  }
  Shape dome = Intersect(Ellipse(38, 26, 17, 15), Box(0, 0, 76, 36));
  layer.Fill(dome, Dome(38, 25, 17, 15, Col{178, 72, 214}));
  for (double side : {-1.0, 1.0}) {
    double x = 38 + side * 7;
    layer.Fill(Ellipse(x, 26, 4.6, 3.4),
               Dome(x, 26, 4.6, 3.4, Col{200, 255, 90}, {0.55, 0.6, 0.2, 10}));
    layer.Fill(Ellipse(x, 26, 1.2, 3), Col{20, 8, 24});
    layer.Fill(Polygon({{38 + side * 1.5, 24},
                        {38 + side * 12.5, 19.5},
                        {38 + side * 12.8, 22},
                        {38 + side * 2, 25.5}}),
               Col{90, 20, 120});
  }
}

void PaintRobe(Layer& layer) {
  Shape mantle = Polygon({{20, 42}, {56, 42}, {66, 100}, {71, 152}, {5, 152}, {10, 100}});
  layer.Fill(mantle, Relief(mantle, Col{70, 24, 110}, 3));
  Shape robe = Polygon({{27, 42}, {49, 42}, {55, 90}, {59, 147}, {17, 147}, {21, 90}});
  // Four circles give the straight hem a scalloped edge. They are merged into the robe, so the
  // seam and belt, which are clipped to it, follow the same outline.
  for (int i = 0; i < 4; ++i) robe = Union(robe, Circle(22 + i * 10.7, 146.5, 5.2));
  layer.Fill(robe, Relief(robe, Col{160, 66, 206}, 4));
  // Crystal folds down the skirt, and a gold seam.
  for (int i = 0; i < 4; ++i) {
    double x = 23.5 + i * 9.5, lean = (i - 1.5) * 1.8;
    Shape fold = Polygon({{x, 96}, {x + 1.6, 96}, {x + 2.4 + lean, 144}, {x - 0.8 + lean, 144}});
    layer.Overlay(fold, Flat(Col{100, 34, 150}), 0.8);
  }
  // The seam begins at y = 92, exactly where the belt ends, so changing the height of one means
  // moving the other.
  Shape seam = Intersect(robe, Box(36.3, 92, 39.7, 152));
  layer.Fill(seam, Relief(seam, kGold, 1));
  Shape collar = Polygon({{27, 42}, {49, 42}, {38, 60}});
  layer.Fill(collar, Relief(collar, Col{230, 160, 255}, 1.5));
  Shape belt = Intersect(robe, Box(0, 86, 76, 92));
  layer.Fill(belt, Relief(belt, kGold, 1.2));
  layer.Fill(Circle(38, 89, 4.2), Dome(38, 89, 4.2, 4.2, Col{80, 230, 255}, {0.5, 0.7, 0.9, 10}));
  for (double side : {-1.0, 1.0}) {
    Shape pauldron = Polygon(
        {{38 + side * 10, 42}, {38 + side * 25, 34}, {38 + side * 21, 46}, {38 + side * 14, 52}});
    layer.Fill(pauldron, [=](double x, double y) {
      // The shoulders are lit differently: the left one above a slightly sloping line near y = 44,
      // the right one to the left of x = 54.
      bool lit = side < 0 ? y < 44 - (x - 20) * 0.1 : x < 54;
      return lit ? Col{236, 170, 255} : Col{150, 60, 196};
    });
  }
}

// Bell sleeves from the shoulder at (x0, y0) to the wrist at (x1, y1).
Shape Sleeve(double x0, double y0, double x1, double y1) {
  return Union(Capsule(x0, y0, (x0 + x1) / 2, (y0 + y1) / 2, 4),
               Polygon({{(x0 + x1) / 2 - 3.5, (y0 + y1) / 2},
                        {(x0 + x1) / 2 + 3.5, (y0 + y1) / 2},
                        {x1 + 6, y1},
                        {x1 - 6, y1}}));
}

void PaintStaffAndArms(Layer& layer) {
  Shape left = Sleeve(19, 50, 13, 94);
  layer.Fill(left, Relief(left, Col{130, 50, 180}, 2.5));
  layer.Fill(Ellipse(13, 97.5, 3.2, 3.8), Dome(13, 97.5, 3.2, 3.8, Col{178, 72, 214}));
  // The staff comes before the right sleeve and hand so that the hand appears to grip it. The
  // crystal follows and covers the staff's top end.
  Shape staff = Capsule(64, 24, 64, 150, 1.6);
  layer.Fill(staff, Relief(staff, Col{190, 150, 90}, 1.2));
  Shape right = Sleeve(56, 50, 62, 76);
  layer.Fill(right, Relief(right, Col{130, 50, 180}, 2.5));
  layer.Fill(Ellipse(63.5, 79, 3.6, 3.6), Dome(63.5, 79, 3.6, 3.6, Col{178, 72, 214}));
  Shape crystal = Polygon({{64, 4}, {70, 15}, {64, 27}, {58, 15}});
  // Splitting at x = 64 and y = 15 gives four facets, palest at the upper left and darkest at the
  // lower right.
  layer.Fill(crystal, [](double x, double y) {
    return x < 64 ? (y < 15 ? Col{230, 255, 255} : Col{120, 230, 255})
                  : (y < 15 ? Col{90, 200, 240} : Col{40, 130, 200});
  });
}

}  // namespace

Canvas Emblem() {
  Layer layer(140, 104);
  Shape disc = Circle(70, 48, 46);
  layer.Fill(disc, Relief(disc, kGold, 4));
  Shape inner = Circle(70, 48, 39);
  layer.Fill(Grow(inner, 1.2), Col{120, 80, 20});
  PaintStarfield(layer, inner, 70, 48, 39);
  PaintPlanet(layer, 52, 28, 8);
  for (int i = 0; i < 10; ++i) {
    // Starts at the top and goes round in steps of 36 degrees. The radius of 42.5 is the middle of
    // the gold rim, which runs from 39 to 46.
    double a = 2 * kPi * i / 10 - kPi / 2;
    double x = 70 + 42.5 * std::cos(a), y = 48 + 42.5 * std::sin(a);
    layer.Fill(Circle(x, y, 1.3), Dome(x, y, 1.3, 1.3, Col{255, 240, 170}));
  }
  // Draws the alien at 1.25 times its size on a layer of its own. The x offset of 38.75 puts the
  // alien's centre line, 25 * 1.25 = 31.25, at 70, the middle of the badge.
  Layer alien(140, 104, 1.25, 70 - 25 * 1.25, 21);
  PaintAlien(alien, Kind::Purple, 0);
  // Copied by hand so that the alien is clipped to the inner disc. The pixels there are already
  // filled by the sky, so mixing by the alien's alpha and storing full opacity loses nothing.
  for (int y = 0; y < 104; ++y)
    for (int x = 0; x < 140; ++x)
      if (alien.AlphaAt(x, y) > 0 && inner((x + 0.5), (y + 0.5)) < 0)
        layer.SetPixel(x, y, Lerp(layer.ColorAt(x, y), alien.ColorAt(x, y), alien.AlphaAt(x, y)),
                       1);
  // Comes last so that it lies over the alien and the lower rim.
  PaintRibbon(layer, "ZORVITES");
  return layer.ToCanvas(0.3, true, kPanelClear);
}

Canvas Sentinel() {
  Layer layer(76, 156);
  PaintRobe(layer);
  PaintStaffAndArms(layer);
  PaintHead(layer);
  return layer.ToCanvas(0.3, true);
}

}  // namespace sprites
