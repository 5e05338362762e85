// "Grass Land": rolling green hills under a blue summer sky with soft clouds.
#include <cmath>

#include "tools/artgen/scenes_paint.h"

namespace scenes {

namespace {

// Paints a hilly landscape from back to front, blending each layer over the last, so the order of
// calls decides what hides what. Sky and clouds come first, then three ranges of hills, with the
// trees painted just ahead of the nearest range, and the meadow last. Distance comes from mixing
// colours towards kHaze: 0.55 for the farthest range, then 0.3 and 0.12. Noise and random numbers
// start from fixed seeds, so each run paints the same picture.
constexpr Color kSkyTop{62, 112, 196};
constexpr Color kSkyMiddle{108, 158, 224};
constexpr Color kHaze{188, 214, 236};
constexpr Light kSun{-0.45, -0.55, 0.70};

void PaintSky(Picture& picture) {
  // Rows from 300 down stay kHaze, the colour the hills are mixed towards, so distant ranges melt
  // into the horizon.
  picture.VerticalGradient({{0, kSkyTop}, {190, kSkyMiddle}, {300, kHaze}});
  std::vector<Cloud> clouds = {{90, 70, 150, 34, 11},   {330, 118, 190, 40, 12},
                               {480, 56, 110, 26, 13},  {200, 196, 130, 24, 14},
                               {-10, 212, 120, 22, 15}, {430, 236, 150, 20, 16}};
  PaintClouds(picture, clouds, {255, 255, 252}, {176, 190, 214}, 0.9);
}

// One range of hills: `haze` 0 is near and fully coloured, 1 is lost in the sky.
void PaintRange(Picture& picture, const std::vector<Hump>& humps, Color lit, Color dark,
                double haze, uint32_t seed) {
  for (const Hump& hump : humps) {
    // Runs to the bottom row because a hump's sides go straight down below its centre; Blend drops
    // pixels outside the picture.
    for (int y = static_cast<int>(hump.Top); y < picture.Height(); ++y) {
      for (int x = static_cast<int>(hump.Cx - hump.Rx - 1); x <= hump.Cx + hump.Rx + 1; ++x) {
        double lambert = 0;
        double cover = HumpCover(hump, x, y, kSun, &lambert);
        // HumpCover writes lambert only when it returns some cover, so this test must come before
        // lambert is used.
        if (cover <= 0) continue;
        double patches = Fbm(x / 40.0, y / 14.0, 4, seed) - 0.5;
        double blades = Noise(x / 1.3, y / 4.0, seed + 7) - 0.5;
        // Blade detail weakens with distance: at haze 0.55 its weight is 0.12 * 0.45 = 0.054.
        double light = Clamp01(lambert + patches * 0.35 + blades * 0.12 * (1 - haze));
        Color c = Lerp(dark, lit, light);
        picture.Blend(x, y, Lerp(c, kHaze, haze), cover);
      }
    }
  }
}

// A round tree standing on the ground at (x, y), `size` its crown's radius.
void PaintTree(Picture& picture, double x, double y, double size, double haze) {
  Color trunk = Lerp({70, 52, 30}, kHaze, haze);
  for (int j = static_cast<int>(y - size * 0.9); j < y; ++j)
    for (int i = static_cast<int>(x - size * 0.12); i <= x + size * 0.12; ++i)
      picture.Blend(i, j, trunk, 1);
  // The crown reaches down to y - 0.6 * size and the trunk up to y - 0.9 * size, so the crown must
  // be painted second to hide the joint. HumpCover would give it straight sides, hence the
  // separate ball below.
  Hump crown{x, y - size * 2.6, size, size};
  for (int j = static_cast<int>(crown.Top); j <= crown.Top + 2 * size + 1; ++j) {
    for (int i = static_cast<int>(x - size - 1); i <= x + size + 1; ++i) {
      double dy = (j + 0.5 - (crown.Top + size)) / size;
      double dx = (i + 0.5 - x) / size;
      double inside = 1 - dx * dx - dy * dy;
      if (inside <= -0.05) continue;
      double nz = std::sqrt(std::max(0.0, inside));
      double lambert = Clamp01(dx * kSun.X + dy * kSun.Y + nz * kSun.Z);
      double leaves = Noise(i / 2.0, j / 2.0, 31) - 0.5;
      Color c = Lerp({22, 70, 28}, {110, 170, 60}, Clamp01(lambert + leaves * 0.5));
      // Near the rim `inside` is about twice the distance to it in radii, so inside * size * 0.5
      // is roughly that distance in pixels.
      picture.Blend(i, j, Lerp(c, kHaze, haze), Clamp01(inside * size * 0.5 + 0.5));
    }
  }
}

// The meadow the cannon stands on, with grass blades and flowers at the front.
void PaintMeadow(Picture& picture) {
  auto ridge = [](double x) { return 390 + 3 * std::sin(x / 70 + 1) + 2 * std::sin(x / 23); };
  FillBelow(picture, ridge, [](int x, int y, double depth) {
    double fade = SmoothStep(0, 100, depth);
    Color c = Lerp({104, 176, 62}, {46, 118, 36}, fade);
    double patches = Fbm(x / 50.0, y / 10.0, 3, 41) - 0.5;
    double blades = Noise(x / 1.2, y / (3.0 + depth * 0.04), 42) - 0.5;
    double light = 1 + patches * 0.3 + blades * (0.15 + 0.2 * fade);
    return Scale(c, light);
  });
  // One generator feeds the blades and then the flowers, so an added or dropped draw moves
  // everything after it.
  Random random(43);
  for (int i = 0; i < 900; ++i) {
    double x = random.Uniform(0, kSize);
    // Roots may lie up to 10 rows below the picture, so that blade tips also rise from its bottom
    // edge.
    double y = random.Uniform(420, kSize + 10);
    double height = 4 + (y - 420) * 0.1 * random.Uniform(0.6, 1.2);
    double lean = random.Uniform(-0.35, 0.35);
    Color blade = random.Below(3) ? Color{40, 104, 30} : Color{130, 196, 78};
    for (int k = 0; k < height; ++k)
      picture.Blend(static_cast<int>(x + lean * k), static_cast<int>(y - k), blade,
                    0.75 * (1 - k / height * 0.5));
  }
  const Color petals[] = {{255, 255, 236}, {255, 222, 80}, {236, 92, 120}};
  for (int i = 0; i < 70; ++i) {
    double x = random.Uniform(0, kSize);
    double y = random.Uniform(428, kSize - 2);
    double r = 0.8 + (y - 428) * 0.02;
    picture.Disc(x, y, r, petals[random.Below(3)], 0.95);
  }
}

}  // namespace

Picture GrassLand() {
  Picture picture(kSize, kSize, kHaze);
  PaintSky(picture);
  PaintRange(picture,
             {{
                  40,
                  258,
                  150,
                  40,
              },
              {230, 266, 130, 36},
              {400, 252, 160, 44},
              {560, 262, 120, 40}},
             {150, 196, 120}, {88, 140, 96}, 0.55, 51);
  PaintRange(picture,
             {{-20, 292, 140, 50}, {170, 300, 150, 46}, {350, 288, 130, 52}, {520, 298, 110, 48}},
             {136, 200, 84}, {54, 120, 56}, 0.3, 52);
  // The trees stand on the second range and share its haze of 0.3.
  const double trees[][3] = {{120, 330, 5}, {134, 332, 4}, {300, 318, 5.5}, {430, 326, 4.5}};
  for (const auto& t : trees) PaintTree(picture, t[0], t[1], t[2], 0.3);
  PaintRange(picture, {{80, 336, 180, 48}, {290, 344, 170, 44}, {470, 334, 150, 50}},
             {132, 204, 72}, {44, 112, 40}, 0.12, 53);
  PaintMeadow(picture);
  return picture;
}

}  // namespace scenes
