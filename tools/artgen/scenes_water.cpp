// "Water World": a tropical ocean to the horizon, palm islands far out, and
// the beach the cannon stands on.
#include <cmath>

#include "tools/artgen/scenes_paint.h"

namespace scenes {

namespace {

// Paints one seaside picture from back to front: sky, sea, two islands, then beach, all drawn in
// turn into the same Picture. The passes share the row kHorizon, where the sky gradient ends, the
// sea begins and the islands stand. Later passes cover earlier ones, since the sea fills its rows
// right down to the bottom edge and the beach is laid over its lower part. Textures and scattered
// details come from noise and random generators with fixed seed numbers, so changing a seed moves
// the details without touching the layout.
constexpr double kPi = 3.14159265358979323846;
constexpr double kHorizon = 248;
constexpr Color kSkyTop{36, 104, 196};
constexpr Color kSkyMiddle{104, 168, 228};
constexpr Color kHaze{206, 228, 240};
constexpr double kSunX = 96, kSunY = 64;

void PaintSky(Picture& picture) {
  picture.VerticalGradient({{0, kSkyTop}, {160, kSkyMiddle}, {kHorizon, kHaze}});
  picture.Glow(kSunX, kSunY, 180, {90, 80, 50}, 0.6);
  picture.Disc(kSunX, kSunY, 20, {255, 252, 230});
  std::vector<Cloud> clouds = {{300, 96, 170, 30, 91},
                               {500, 150, 140, 22, 92},
                               {150, 176, 120, 18, 93},
                               {40, 222, 160, 16, 94},
                               {330, 232, 190, 14, 95}};
  PaintClouds(picture, clouds, {255, 255, 255}, {184, 200, 222}, 0.85);
}

// Height of the sea at (u, v) on the water plane, in arbitrary units.
double Waves(double u, double v) {
  // A long swell rolls along v, one crest about every 11.4 units (2 pi / 0.55), and the slow noise
  // term bends its crests so they don't run as straight lines.
  double swell = std::sin(v * 0.55 + u * 0.05 + 3 * Noise(u / 30, v / 30, 101));
  // Dividing v by less than u squeezes the chop along the view, which gives wavelets wider than
  // they are deep. Taking off 0.5 lets it lower the surface as well as raise it.
  double chop = Fbm(u / 6, v / 2.5, 4, 102) - 0.5;
  return swell * 0.5 + chop * 1.6;
}

void PaintSea(Picture& picture) {
  for (int y = static_cast<int>(kHorizon); y < picture.Height(); ++y) {
    // The half pixel samples the middle of the row and keeps the divisor below above zero: the
    // first row gives 0.5, not 0.
    double below = y + 0.5 - kHorizon;
    // Perspective: the first row lies at v = 2400, the next at 800, and a row 100 further down at
    // about 12.
    double v = 1200 / below;  // distance along the sea
    double near = SmoothStep(0, 150, below);
    for (int x = 0; x < picture.Width(); ++x) {
      // The sideways step grows with v, so wave patterns shrink towards the horizon around column
      // 250.
      double u = (x + 0.5 - 250) * v / 260;
      // Compares the height here with a point slightly farther out. The gap grows with v, so
      // distant rows compare points that are farther apart. A positive slope brightens the water
      // and is what lets glints and caps appear.
      double slope = Waves(u, v) - Waves(u, v * 1.04 + 0.05);
      // Near the horizon neighbouring rows are hundreds of units apart and the waves would turn to
      // speckle, so wave shading fades in over the first 30 rows.
      double detail = SmoothStep(0, 30, below);
      Color water = Lerp({28, 86, 160}, {18, 140, 170}, near);
      double fresnel = (1 - near) * 0.55;
      Color c = Lerp(water, kHaze, fresnel);
      c = Scale(c, 1 + slope * 0.35 * detail);
      // The sun's reflection is a soft column under kSunX that widens on the way down: 24 pixels
      // at the horizon, 84 after 100 rows.
      double sun = std::exp(-std::pow((x + 0.5 - kSunX) / (24 + below * 0.6), 2));
      double glint = Clamp01(slope * 2 - 0.3) * sun * detail;
      picture.Put(x, y, c);
      // The second term doesn't depend on detail, so the column still has a faint sheen at the
      // horizon, where glints are faded out.
      picture.Add(x, y, {120, 110, 80}, glint * 0.8 + sun * 0.12 * (1 - near));
      // White caps need both a peak in the foam noise and a slope above 0.2, which keeps them off
      // flat water.
      double cap = SmoothStep(0.55, 0.9, Fbm(u / 3, v / 1.2, 3, 103)) * SmoothStep(0.2, 0.5, slope);
      picture.Blend(x, y, {236, 246, 250}, cap * 0.6 * detail);
    }
  }
}

// A palm tree rooted at (x, y), `size` its height, leaning by `lean`.
void PaintPalm(Picture& picture, double x, double y, double size, double lean, Color trunk,
               Color leaves) {
  double topX = x + lean * size, topY = y - size;
  for (int k = 0; k <= 40; ++k) {
    double t = k / 40.0;
    // Squaring t keeps the trunk upright at the root and bends it more towards the top; at t = 1
    // it meets topX exactly.
    double bend = lean * size * t * t;
    picture.Disc(x + bend, y - size * t, size * (0.055 - 0.02 * t), trunk);
  }
  // Angles run from -3.0 to 0.12 in a space where y grows downwards, so the fan opens upwards. The
  // t * t term then makes each frond droop: the leftmost one ends about 0.31 of its length below
  // the crown.
  for (int f = 0; f < 7; ++f) {
    double angle = -3.0 + f * 0.52;  // fan of fronds from left to right
    double length = size * (0.5 + 0.12 * std::cos(f * 1.7));
    for (int k = 0; k <= 24; ++k) {
      double t = k / 24.0;
      double px = topX + std::cos(angle) * length * t;
      double py = topY + std::sin(angle) * length * t + length * 0.45 * t * t;
      picture.Disc(px, py, size * 0.05 * (1 - t * 0.7), leaves);
    }
  }
  picture.Disc(topX, topY, size * 0.06, Scale(trunk, 0.8));
}

// An island on the horizon: a green hill on a strip of beach, with palms.
void PaintIsland(Picture& picture, double left, double right, double height, uint32_t seed) {
  double width = right - left;
  // Gives the top row of the island at x. Outside the island it returns 1e9, which still fits an
  // int, so the column loop below starts past its end and draws nothing. Inside, the hill is zero
  // at both ends, leaving a low strip 2 rows above the horizon.
  auto ridge = [=](double x) {
    double t = (x - left) / width;
    if (t <= 0 || t >= 1) return 1e9;
    double hill = std::pow(std::sin(t * kPi), 1.6) * height;
    return kHorizon - 2 - hill * (0.85 + 0.3 * Noise(x / 8, 0, seed));
  };
  for (int x = static_cast<int>(left); x <= right; ++x) {
    double top = ridge(x + 0.5);
    for (int y = static_cast<int>(top); y < kHorizon + 1; ++y) {
      // Softens the skyline by coverage: with top at 230.25, row 230 gets 0.75 and the rows under
      // it get 1.
      double cover = Clamp01(y + 1 - top);
      double rough = Fbm(x / 6.0, y / 4.0, 3, seed + 1);
      Color c = Lerp({58, 110, 84}, {96, 146, 104}, rough);
      if (y >= kHorizon - 2) c = {214, 208, 178};
      picture.Blend(x, y, Lerp(c, kHaze, 0.35), cover);
    }
  }
  Random random(seed + 2);
  for (int i = 0; i < 3; ++i) {
    double x = left + width * random.Uniform(0.2, 0.8);
    // The root is sunk 2 rows into the hill so that no gap shows under the trunk. Keeping x within
    // the middle 60% of the width also keeps ridge away from its 1e9 result.
    PaintPalm(picture, x, ridge(x) + 2, height * random.Uniform(0.45, 0.6),
              random.Uniform(-0.3, 0.3), {92, 104, 90}, {66, 112, 82});
  }
}

// The wet shore and the dry beach below it.
void PaintBeach(Picture& picture) {
  // The waterline wanders between 388 and 400. The sand and the foam both use this function, so
  // they stay aligned.
  auto shore = [](double x) { return 394 + 4 * std::sin(x / 60 + 0.5) + 2 * std::sin(x / 17); };
  FillBelow(picture, shore, [](int x, int y, double depth) {
    double wet = 1 - SmoothStep(0, 12, depth);
    double grain = Noise(x / 1.2, y / 1.2, 111) - 0.5;
    double drift = Fbm(x / 50.0, y / 8.0, 3, 112) - 0.5;
    Color dry = Lerp({240, 220, 170}, {226, 196, 142}, SmoothStep(0, 100, depth));
    Color c = Lerp(dry, {172, 150, 118}, wet * 0.8);
    return Scale(c, 1 + grain * 0.08 + drift * 0.12);
  });
  // Foam where the last wave runs up the sand.
  for (int x = 0; x < kSize; ++x) {
    double edge = shore(x + 0.5);
    // Foam straddles the waterline, so it has to be blended after the sand is filled. It is
    // strongest at the edge and about half as strong 2 rows away.
    for (int y = static_cast<int>(edge - 8); y <= edge + 3; ++y) {
      double d = y + 0.5 - edge;
      double foam = std::exp(-d * d / 6) * SmoothStep(0.3, 0.7, Fbm(x / 9.0, y / 3.0, 3, 113));
      picture.Blend(x, y, {240, 248, 250}, foam * 0.8);
    }
  }
  Random random(114);
  for (int i = 0; i < 26; ++i) {
    // Shells start at row 428, well below the lowest waterline and its 12-row wet strip.
    double x = random.Uniform(0, kSize), y = random.Uniform(428, kSize - 4);
    double r = random.Uniform(1.2, 2.6);
    Color shell = random.Below(2) ? Color{250, 236, 226} : Color{236, 178, 160};
    picture.Disc(x + 0.8, y + 0.8, r, {190, 160, 120}, 0.7);
    picture.Disc(x, y, r, shell);
  }
}

}  // namespace

Picture WaterWorld() {
  Picture picture(kSize, kSize, kHaze);
  PaintSky(picture);
  PaintSea(picture);
  PaintIsland(picture, 40, 190, 34, 121);
  PaintIsland(picture, 360, 420, 16, 122);
  PaintBeach(picture);
  return picture;
}

}  // namespace scenes
