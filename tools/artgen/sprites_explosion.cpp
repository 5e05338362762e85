// The explosion: eight frames of a ragged fireball that swells, cools into
// smoke and breaks up into drifting embers.
#include <cmath>

#include "tools/artgen/sprites.h"

namespace sprites {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSeed = 77;
constexpr int kFrames = 8;

struct Stage {
  double Fire;    // radius of the fireball, 0 when it has burnt out
  double Heat;    // 1 white-hot core, 0 cold
  double Spread;  // how far out the smoke puffs sit, 0 for none yet
  double Puff;    // radius of a puff
  double Grey;    // the smoke's colour
  double Thin;    // how much of the smoke has blown away
};

constexpr Stage kStages[kFrames] = {{7, 1.0, 0, 0, 0, 0},       {12, 1.0, 0, 0, 0, 0},
                                    {16, 0.92, 0, 0, 0, 0},     {19, 0.8, 13, 4.5, 70, 0},
                                    {14, 0.62, 14, 6, 84, 0},   {8, 0.5, 15.5, 6.8, 100, 0.1},
                                    {0, 0, 17, 6.6, 112, 0.32}, {0, 0, 18.5, 5.6, 120, 0.52}};

// Fire colour for a temperature 0..1.
Col FireColor(double t) {
  static const Col kRamp[] = {{90, 16, 10},   {190, 36, 8},    {240, 96, 12},
                              {255, 170, 30}, {255, 232, 110}, {255, 255, 235}};
  double p = Clamp01(t) * 5;
  int i = std::min(4, static_cast<int>(p));
  return Lerp(kRamp[i], kRamp[i + 1], p - i);
}

// Smoke: puffs round the blast, drifting out and up, lit from above and,
// while the fire burns, glowing from below.
void PaintSmoke(Layer& layer, int f) {
  const Stage& s = kStages[f];
  if (s.Spread <= 0) return;
  for (int i = 0; i < 9; ++i) {
    double angle = (i + 0.6 * Hash01(i, 10, kSeed)) * 2 * kPi / 9;
    double pr = s.Puff * (0.75 + 0.45 * Hash01(i, 12, kSeed));
    double r = std::min(s.Spread * (0.75 + 0.4 * Hash01(i, 11, kSeed)), 23.5 - pr);
    double cx = 25 + r * std::cos(angle);
    double cy = std::max(pr + 1, 25 + r * std::sin(angle) * 0.85 - (f - 3) * 1.2);
    Col grey = {s.Grey, s.Grey * 0.97, s.Grey * 0.95};
    Paint lit = Dome(cx, cy, pr, pr, grey, {0.55, 0.7, 0.1, 8});
    Col glow = FireColor(0.35 + 0.3 * s.Heat);
    Shape puff = [=](double x, double y) {
      double gone = Noise(x * 0.28, y * 0.28 + f, kSeed + 20 + i) < s.Thin ? 2 : 0;
      return std::hypot(x - cx, y - cy) - pr + gone;
    };
    layer.Fill(puff, [=](double x, double y) {
      double under = s.Heat * Clamp01((y - cy) / pr) * Clamp01(1 - std::hypot(x - 25, y - 25) / 26);
      return Lerp(lit(x, y), glow, under * 0.8);
    });
  }
}

void PaintFire(Layer& layer, int f) {
  const Stage& s = kStages[f];
  if (s.Fire <= 0) return;
  for (int py = 0; py < kCell; ++py) {
    for (int px = 0; px < kCell; ++px) {
      double x = px + 0.5, y = py + 0.5;
      double d = std::hypot(x - 25, y - 25);
      double rough = Noise(x * 0.2 + f * 1.7, y * 0.2, kSeed);
      double fine = Noise(x * 0.55, y * 0.55 + f * 2.3, kSeed + 1);
      double edge = s.Fire * (0.74 + 0.42 * rough);
      if (d >= edge) continue;
      double heat = s.Heat * (1.08 - 0.9 * d / edge) + 0.25 * (fine - 0.5);
      layer.SetPixel(px, py, FireColor(heat), 1);
    }
  }
}

void PaintSparks(Layer& layer, int f) {
  const Stage& s = kStages[f];
  if (f < 2) return;
  for (int i = 0; i < 16; ++i) {
    double angle = Hash01(i, 0, kSeed) * 2 * kPi;
    double r =
        (s.Fire > 0 ? s.Fire : s.Spread) * (0.75 + 0.45 * Hash01(i, 1, kSeed)) + (f - 2) * 1.2;
    if (r > 23.5) r = 23.5 - Hash01(i, 2, kSeed) * 2;
    double x = 25 + r * std::cos(angle), y = 25 + r * std::sin(angle) - (f - 2) * 0.3;
    bool hot = Hash01(i, f, kSeed + 4) > 0.25 + f * 0.06;
    Col c = hot ? FireColor(0.75 - f * 0.04) : FireColor(0.35);
    layer.Fill(Circle(x, y, 0.7 + 0.4 * Hash01(i, 3, kSeed)), c);
  }
  // Dark chunks thrown out with the blast.
  if (f > 5) return;
  for (int i = 0; i < 6; ++i) {
    double angle = (i + Hash01(i, 5, kSeed)) * 2 * kPi / 6;
    double r = 6 + f * 3.2;
    double x = 25 + r * std::cos(angle), y = 25 + r * std::sin(angle);
    double turn = Hash01(i, 6, kSeed) * 6 + f;
    Shape chunk = Polygon({{x + 1.8 * std::cos(turn), y + 1.8 * std::sin(turn)},
                           {x + 1.6 * std::cos(turn + 2.2), y + 1.6 * std::sin(turn + 2.2)},
                           {x + 1.4 * std::cos(turn + 4.1), y + 1.4 * std::sin(turn + 4.1)}});
    layer.Fill(chunk, Col{60, 56, 60});
  }
}

}  // namespace

std::vector<Canvas> ExplosionFrames() {
  std::vector<Canvas> frames;
  for (int f = 0; f < kFrames; ++f) {
    Layer layer(kCell, kCell);
    PaintSmoke(layer, f);
    PaintFire(layer, f);
    PaintSparks(layer, f);
    frames.push_back(layer.ToCanvas(0.3, false));
  }
  return frames;
}

}  // namespace sprites
