// "Desert Sands": dunes and far mesas under a hot, hazy sky with a blazing sun.
#include <cmath>

#include "tools/artgen/scenes_paint.h"

namespace scenes {

namespace {

constexpr Color kSkyTop{84, 128, 196};
constexpr Color kSkyMiddle{158, 178, 204};
constexpr Color kHaze{242, 212, 164};
constexpr double kSunX = 372, kSunY = 92;
constexpr double kPi = 3.14159265358979323846;

void PaintSky(Picture& picture) {
  picture.VerticalGradient({{0, kSkyTop}, {170, kSkyMiddle}, {285, kHaze}});
  picture.Glow(kSunX, kSunY, 230, {120, 80, 20}, 0.55);
  picture.Glow(kSunX, kSunY, 70, {160, 140, 90}, 0.8);
  picture.Disc(kSunX, kSunY, 24, {255, 250, 222});
  picture.Disc(kSunX, kSunY, 18, {255, 255, 244});
  // Thin streaks of high haze.
  for (int y = 120; y < 250; ++y) {
    for (int x = 0; x < kSize; ++x) {
      double streak = Fbm(x / 120.0, y / 6.0, 3, 61);
      double amount = SmoothStep(0.55, 0.75, streak) * 0.35;
      if (amount > 0) picture.Blend(x, y, {250, 228, 200}, amount);
    }
  }
}

// Flat-topped rocks on the horizon, reddish and washed out by distance.
double MesaRidge(double x) {
  const double mesas[][4] = {
      {20, 110, 252, 14}, {150, 205, 264, 10}, {300, 330, 256, 8}, {395, 470, 248, 16}};
  double top = 300;
  for (const auto& m : mesas) {
    double inside = std::min(SmoothStep(m[0] - m[3], m[0], x), SmoothStep(m[1] + m[3], m[1], x));
    top = std::min(top, 300 - (300 - m[2]) * inside);
  }
  return top + (Noise(x / 4.0, 0, 62) - 0.5) * 2;
}

void PaintMesas(Picture& picture) {
  FillBelow(picture, MesaRidge, [](int x, int y, double depth) {
    double strata = Noise(x / 60.0, y / 2.5, 63);
    Color rock = Lerp({190, 112, 96}, {216, 152, 122}, strata);
    double slope = MesaRidge(x + 2.5) - MesaRidge(x - 1.5);  // < 0 where the face looks left
    double shade = 1 + Clamp01(std::fabs(slope) / 6) * (slope < 0 ? -0.22 : 0.08);
    return Lerp(Scale(rock, shade), kHaze, 0.5 - 0.12 * SmoothStep(0, 40, depth));
  });
}

// A row of dunes, lit from the sun's side with a sharp crest and the far side
// in shadow. `haze` 0 is near, 1 is lost in the sky.
struct Dune {
  double Cx, Top, Rx, Ry, Lean;
};

void PaintDunes(Picture& picture, const std::vector<Dune>& dunes, Color lit, Color shadow,
                double haze, uint32_t seed) {
  const Light sun{0.55, -0.5, 0.67};
  for (const Dune& dune : dunes) {
    for (int y = static_cast<int>(dune.Top); y < picture.Height(); ++y) {
      // The crest runs from the summit down and away from the sun, curving
      // to meet the dune's steep shady side.
      double down = y + 0.5 - dune.Top;
      double crest = dune.Cx - dune.Rx * 0.42 * std::pow(down / dune.Ry, 0.9) * dune.Lean;
      for (int x = static_cast<int>(dune.Cx - dune.Rx - 1); x <= dune.Cx + dune.Rx + 1; ++x) {
        // The shady side is steeper.
        Hump hump{dune.Cx, dune.Top, x < dune.Cx ? dune.Rx * 0.6 : dune.Rx, dune.Ry};
        double lambert = 0;
        double cover = HumpCover(hump, x, y, sun, &lambert);
        if (cover <= 0) continue;
        double sunny = Clamp01(x + 0.5 - crest + 0.5);
        double ripple =
            std::sin((y + 0.35 * x + 6 * Fbm(x / 30.0, y / 10.0, 3, seed)) * (1.7 - haze)) *
            (1 - haze) * 0.04;
        Color bright = Lerp(Scale(lit, 0.84), lit, lambert);
        Color dark = Lerp(shadow, Lerp(shadow, lit, 0.35), SmoothStep(0, dune.Ry * 1.2, down));
        Color c = Scale(Lerp(dark, bright, sunny), 1 + ripple);
        picture.Blend(x, y, Lerp(c, kHaze, haze), cover);
      }
    }
  }
}

// A saguaro standing on the sand at (x, y), `height` tall.
void PaintCactus(Picture& picture, double x, double y, double height, double haze) {
  Color body = Lerp({62, 112, 66}, kHaze, haze);
  Color lit = Lerp({112, 160, 96}, kHaze, haze);
  double w = height * 0.09;
  auto column = [&](double cx, double top, double bottom) {
    for (int j = static_cast<int>(top); j < bottom; ++j)
      for (int i = static_cast<int>(cx - w); i <= cx + w; ++i)
        picture.Blend(i, j, i + 0.5 > cx + w * 0.2 ? lit : body,
                      Clamp01(w + 0.5 - std::fabs(i + 0.5 - cx)));
    picture.Disc(cx, top, w, body);
  };
  column(x, y - height, y);
  column(x - w * 3.2, y - height * 0.72, y - height * 0.38);
  for (int i = static_cast<int>(x - w * 3.2); i < x; ++i)
    for (int j = static_cast<int>(y - height * 0.42); j < y - height * 0.42 + w * 1.6; ++j)
      picture.Blend(i, j, body, 1);
  column(x + w * 3, y - height * 0.62, y - height * 0.3);
  for (int i = static_cast<int>(x); i < x + w * 3; ++i)
    for (int j = static_cast<int>(y - height * 0.34); j < y - height * 0.34 + w * 1.6; ++j)
      picture.Blend(i, j, lit, 1);
}

// The sand the cannon stands on, with ripples and pebbles at the front.
void PaintForeground(Picture& picture) {
  auto ridge = [](double x) { return 392 + 4 * std::sin(x / 90 + 2) + 1.5 * std::sin(x / 31); };
  FillBelow(picture, ridge, [](int x, int y, double depth) {
    double fade = SmoothStep(0, 100, depth);
    Color c = Lerp({236, 196, 132}, {214, 160, 98}, fade);
    // Wind ripples, wider apart nearer the eye: a lit slope, a bright crest
    // and a thin shadow behind it.
    double wave = Fbm(x / 45.0, y / 12.0, 3, 71) * 9;
    double phase = 40 * std::log(depth + 25) + wave + 0.1 * x;
    double f = phase / (2 * kPi) - std::floor(phase / (2 * kPi));
    double ripple = f > 0.86 ? -0.12 : (f > 0.74 ? 0.05 : -0.03 + 0.05 * f);
    double grain = Noise(x / 1.1, y / 1.1, 72) - 0.5;
    return Scale(c, 1 + ripple * (0.25 + 0.75 * fade) + grain * 0.06);
  });
  Random random(73);
  for (int i = 0; i < 40; ++i) {
    double x = random.Uniform(0, kSize);
    double y = random.Uniform(430, kSize);
    double r = random.Uniform(1.0, 2.6);
    picture.Disc(x + 1, y + 1, r, {168, 116, 70}, 0.6);
    picture.Disc(x, y, r, {150, 130, 112});
    picture.Disc(x - r * 0.3, y - r * 0.3, r * 0.45, {200, 184, 164});
  }
}

}  // namespace

Picture DesertSands() {
  Picture picture(kSize, kSize, kHaze);
  PaintSky(picture);
  PaintMesas(picture);
  PaintDunes(picture, {{60, 282, 150, 40, 1.0}, {260, 290, 140, 34, 0.9}, {440, 278, 150, 42, 1.1}},
             {252, 222, 160}, {196, 150, 118}, 0.5, 81);
  PaintDunes(picture,
             {{-30, 312, 160, 50, 1.0},
              {180, 318, 140, 44, 0.9},
              {380, 306, 170, 52, 1.1},
              {560, 316, 120, 40, 1.0}},
             {250, 208, 136}, {186, 128, 92}, 0.25, 82);
  PaintCactus(picture, 168, 334, 30, 0.25);
  PaintCactus(picture, 352, 322, 20, 0.3);
  PaintDunes(picture, {{90, 348, 200, 50, 1.0}, {330, 352, 180, 46, 1.1}, {520, 344, 130, 50, 0.9}},
             {246, 200, 126}, {178, 116, 80}, 0.08, 83);
  PaintForeground(picture);
  return picture;
}

}  // namespace scenes
