// "Midnight Moon": a full moon in a starry night sky over dark hills, a
// castle on the skyline and a pine wood.
#include <cmath>

#include "tools/artgen/scenes_paint.h"

namespace scenes {

namespace {

// Builds a night scene in layers from the sky forward: stars, moon, thin clouds that may cross the
// moon, hills with the castle, wood and meadow. The outlines are functions that return the top row
// for a column, and smaller values are higher. They give the same answer for the same x, so the
// fills, the edge highlights and the castle's footing agree on where the land begins.
constexpr double kMoonX = 360, kMoonY = 112, kMoonR = 50;
constexpr Color kNightGlow{44, 54, 104};

void PaintMoon(Picture& picture) {
  // Glow adds light to what is already there, so both glows go before the disc, which then covers
  // them; painted afterwards they would brighten the moon's face.
  picture.Glow(kMoonX, kMoonY, 200, {40, 50, 80}, 0.9);
  picture.Glow(kMoonX, kMoonY, 90, {60, 64, 80}, 0.9);
  for (int y = static_cast<int>(kMoonY - kMoonR - 1); y <= kMoonY + kMoonR + 1; ++y) {
    for (int x = static_cast<int>(kMoonX - kMoonR - 1); x <= kMoonX + kMoonR + 1; ++x) {
      double dx = (x + 0.5 - kMoonX) / kMoonR, dy = (y + 0.5 - kMoonY) / kMoonR;
      double r = std::hypot(dx, dy);
      double cover = Clamp01((1 - r) * kMoonR + 0.5);
      if (cover <= 0) continue;
      double nz = std::sqrt(std::max(0.0, 1 - r * r));
      // Dark seas, then craters, on a sphere (features squeezed towards the rim).
      double sx = dx / (0.6 + 0.4 * nz), sy = dy / (0.6 + 0.4 * nz);
      double seas = SmoothStep(0.5, 0.62, Fbm(sx * 1.6 + 3, sy * 1.6, 4, 131));
      double pits = Noise(sx * 9, sy * 9, 132);
      // Without markings the light is 1 at the centre and 0.78 at the rim. Pits above 0.7 darken
      // into crater floors. In the last product the reversed edges make the second step fall, so
      // it peaks at 0.7 and is zero below 0.62 and above 0.75: a bright ring around each floor.
      double light = 0.78 + 0.22 * nz - seas * 0.22 - SmoothStep(0.7, 0.85, pits) * 0.1 +
                     SmoothStep(0.62, 0.7, pits) * SmoothStep(0.75, 0.7, pits) * 0.06;
      picture.Blend(x, y, Scale({250, 248, 232}, light), cover);
    }
  }
}

// Long thin clouds across the sky, silver where the moon is near.
void PaintWisps(Picture& picture) {
  for (int y = 40; y < 260; ++y) {
    for (int x = 0; x < kSize; ++x) {
      double band = Fbm(x / 150.0, y / 9.0, 4, 141);
      double amount = SmoothStep(0.56, 0.72, band) * 0.55;
      if (amount <= 0) continue;
      // Falls from 1 at the moon's centre to about 0.37 at 110 pixels away.
      double near = std::exp(-std::pow(std::hypot(x - kMoonX, y - kMoonY) / 110, 2));
      picture.Blend(x, y, Lerp({40, 44, 76}, {170, 172, 188}, near), amount);
    }
  }
}

double HillRidge(double x) {
  return 292 - 22 * std::sin(x / 80 + 0.4) - 10 * std::sin(x / 37 + 2) -
         8 * (Fbm(x / 30, 0, 3, 151) - 0.5);
}

// The castle's outline: a keep with battlements between towers with pointed roofs.
double CastleRidge(double x) {
  // Stands for open sky: a column that no part touches keeps 1e9, and the loop that paints the
  // walls then runs zero times. Where parts overlap, the smallest y wins.
  double top = 1e9;
  auto block = [&](double left, double right, double y) {
    if (x >= left && x <= right) top = std::min(top, y);
  };
  auto roof = [&](double left, double right, double eave, double apex) {
    double mid = (left + right) / 2, half = (right - left) / 2;
    if (std::fabs(x - mid) <= half)
      top = std::min(top, apex + (eave - apex) * std::fabs(x - mid) / half);
  };
  // Battlements repeat every 8 columns: x = 140.5 gives 8 % 8 = 0 and row 258, x = 136.5 gives 4
  // and the lower row 262.
  block(132, 178, static_cast<int>(x - 132) % 8 < 4 ? 258 : 262);
  block(118, 134, 242);
  roof(115, 137, 242, 220);
  block(150, 160, 250);
  roof(148, 162, 250, 236);
  block(176, 190, 250);
  roof(173, 193, 250, 230);
  return top;
}

// Far hills with a castle on the left hilltop, its windows lit.
void PaintHills(Picture& picture) {
  FillBelow(picture, HillRidge, [](int x, int y, double depth) {
    double shade = Noise(x / 20.0, y / 10.0, 152) * 0.2;
    return Lerp({30, 34, 66}, {20, 24, 48}, Clamp01(depth / 60 + shade));
  });
  for (int x = 0; x < kSize; ++x) {
    double top = HillRidge(x + 0.5);
    picture.Blend(x, static_cast<int>(top), {84, 94, 140},
                  0.5 * Clamp01(static_cast<int>(top) + 1 - top));
    picture.Blend(x, static_cast<int>(top) + 1, {64, 72, 116}, 0.4);
  }
  for (int x = 112; x < 196; ++x) {
    double top = CastleRidge(x + 0.5);
    // Going 3 rows past the ridge sinks the walls into the hill, so its soft, lit edge leaves no
    // seam beneath them.
    for (int y = static_cast<int>(top); y < HillRidge(x + 0.5) + 3; ++y)
      picture.Blend(x, y, {12, 13, 28}, Clamp01(y + 1 - top));
  }
  const double windows[][2] = {{125, 250}, {163, 270}, {141, 274}, {182, 258}, {154, 254}};
  for (const auto& w : windows) {
    picture.Glow(w[0] + 1, w[1] + 1, 5, {70, 50, 10}, 0.5);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i)
        picture.Put(static_cast<int>(w[0]) + i, static_cast<int>(w[1]) + j, {214, 168, 96});
  }
}

// A wood of pines: each tree a stack of tiers narrowing to the tip.
double PineRidge(double x) {
  double top = 352 - 10 * std::sin(x / 70) - 6 * std::sin(x / 23 + 1);
  // Restarted from the same seed on each call, so every column sees the same 48 trees. A generator
  // kept between calls would give each column a different wood.
  Random random(161);
  for (int i = 0; i < 48; ++i) {
    double cx = random.Uniform(-10, kSize + 10);
    double height = random.Uniform(22, 52);
    double width = height * random.Uniform(0.26, 0.34);
    double d = std::fabs(x - cx);
    // Must follow all three draws: skipping earlier would shift the numbers of the remaining trees
    // from column to column.
    if (d > width) continue;
    double base = 352 - 10 * std::sin(cx / 70) - 6 * std::sin(cx / 23 + 1) + 6;
    // Sawtooth with four teeth per side. For height 40 and width 12, d = 5.9 gives about base -
    // 19.4 but d = 6 gives base - 23, so the outline jumps where a new tier starts.
    double tier = std::fmod(d / width * 4, 1.0);  // jagged tiers of branches
    double y = base - height + (d / width) * height * 0.85 + tier * 4;
    top = std::min(top, y);
  }
  return top;
}

void PaintWood(Picture& picture) {
  FillBelow(picture, PineRidge, [](int, int y, double) {
    return Lerp(Color{14, 17, 34}, Color{9, 10, 22}, SmoothStep(330, 400, y));
  });
  // Moonlight catches the right-hand edges of the crowns.
  for (int x = 1; x < kSize; ++x) {
    // These are the outlines at the centres of columns x and x - 1. A drop of more than one row to
    // the right marks a right-hand edge, and the light goes on the higher column.
    double here = PineRidge(x + 0.5), left = PineRidge(x - 0.5);
    if (here > left + 1) picture.Blend(x - 1, static_cast<int>(left) + 1, {70, 78, 118}, 0.6);
  }
}

// The dark meadow in front, with a few silver grass tips and fireflies.
void PaintMeadow(Picture& picture) {
  auto ridge = [](double x) { return 388 + 3 * std::sin(x / 55 + 2) + 2 * std::sin(x / 19); };
  FillBelow(picture, ridge, [](int x, int y, double depth) {
    double tuft = Noise(x / 1.3, y / 4.0, 171) - 0.5;
    Color c = Lerp({22, 27, 46}, {9, 11, 20}, SmoothStep(0, 60, depth));
    return Scale(c, 1 + tuft * 0.3);
  });
  Random random(172);
  for (int i = 0; i < 500; ++i) {
    double x = random.Uniform(0, kSize), y = random.Uniform(422, kSize + 6);
    double height = random.Uniform(3, 9);
    double lean = random.Uniform(-0.3, 0.3);
    for (int k = 0; k < height; ++k)
      picture.Blend(static_cast<int>(x + lean * k), static_cast<int>(y - k), {6, 8, 16}, 0.8);
    picture.Blend(static_cast<int>(x + lean * height), static_cast<int>(y - height), {60, 70, 100},
                  0.5);
  }
  for (int i = 0; i < 9; ++i) {
    double x = random.Uniform(10, kSize - 10), y = random.Uniform(432, 490);
    picture.Glow(x, y, 5, {140, 150, 30}, 0.6);
    picture.Put(static_cast<int>(x), static_cast<int>(y), {240, 250, 140});
  }
}

}  // namespace

Picture MidnightMoon() {
  Picture picture(kSize, kSize, {0, 0, 0});
  picture.VerticalGradient({{0, {6, 8, 28}}, {180, {16, 22, 60}}, {320, kNightGlow}});
  // Keeps stars 90 pixels from the moon's centre, the radius of its inner glow.
  PaintStars(picture, 181, 420, 0, 320, 0.9,
             [](int x, int y) { return std::hypot(x - kMoonX, y - kMoonY) > kMoonR + 40; });
  PaintMoon(picture);
  PaintWisps(picture);
  PaintHills(picture);
  PaintWood(picture);
  PaintMeadow(picture);
  return picture;
}

}  // namespace scenes
