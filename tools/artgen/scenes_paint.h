// Painting tools of the background scenes: a full-colour picture that is
// painted with soft edges and blending, then dithered into the palette, plus
// deterministic noise and random numbers for natural detail.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "tools/artgen/canvas.h"

namespace scenes {

constexpr int kSize = 500;  // every scene is kSize x kSize

struct Color {
  double R, G, B;
};

Color Lerp(Color a, Color b, double t);  // a at t = 0, b at t = 1
Color Scale(Color c, double factor);
Color Add(Color a, Color b);

class Picture {
 public:
  Picture(int width, int height, Color fill);
  int Width() const { return width_; }
  int Height() const { return height_; }
  Color At(int x, int y) const;                     // clamped to the picture
  void Put(int x, int y, Color c);                  // clipped
  void Blend(int x, int y, Color c, double alpha);  // clipped; alpha 0..1
  void Add(int x, int y, Color c, double amount);   // adds light; clipped
  // A vertical gradient through `stops` (y, colour), sorted by y, over all rows.
  void VerticalGradient(const std::vector<std::pair<double, Color>>& stops);
  // Soft-edged disc: fully `c` inside radius - 0.5, fading over one pixel.
  void Disc(double cx, double cy, double radius, Color c, double alpha = 1);
  // Adds a round glow of `c` that falls off smoothly to nothing at `radius`.
  void Glow(double cx, double cy, double radius, Color c, double strength);
  // Dithers the picture into the palette.
  Canvas ToCanvas() const;

 private:
  int width_;
  int height_;
  std::vector<Color> pixels_;
};

// A small fixed-seed generator, the same numbers on every machine.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed) {}
  uint32_t Next();
  double Uniform(double low, double high);  // [low, high)
  int Below(int n);                         // 0 .. n-1

 private:
  uint32_t state_;
};

double Clamp01(double v);
double SmoothStep(double edge0, double edge1, double x);
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0);
// Smooth value noise in 0..1 with features about one unit apart.
double Noise(double x, double y, uint32_t seed);
double Noise3(double x, double y, double z, uint32_t seed);
// Fractal sums of the noise, in 0..1: each octave twice as fine, half as strong.
double Fbm(double x, double y, int octaves, uint32_t seed);
double Fbm3(double x, double y, double z, int octaves, uint32_t seed);

// One layer of land whose top edge is `ridge(x)`; the colour of each pixel
// below it comes from `shade(x, y, depth)` where depth is the distance below
// the ridge. The edge is anti-aliased.
template <typename Ridge, typename Shade>
void FillBelow(Picture& picture, Ridge ridge, Shade shade) {
  for (int x = 0; x < picture.Width(); ++x) {
    double top = ridge(x + 0.5);
    for (int y = std::max(0, static_cast<int>(top)); y < picture.Height(); ++y) {
      double cover = Clamp01(y + 1 - top);
      if (cover <= 0) continue;
      picture.Blend(x, y, shade(x, y, y + 0.5 - top), cover);
    }
  }
}

// A rounded hill: the top half of an ellipse whose sides run straight down
// below its centre. Light is a unit vector towards the light (x right, y down,
// z towards the viewer).
struct Hump {
  double Cx, Top, Rx, Ry;
};
struct Light {
  double X, Y, Z;
};
// The coverage (0..1, anti-aliased) of pixel (x, y) by the hump, and in
// *lambert the diffuse light on its surface there (0..1).
double HumpCover(const Hump& hump, int x, int y, Light light, double* lambert);

// A heap of cloud: puffs along a flat base line.
struct Cloud {
  double Cx, Base, Width, Height;
  uint32_t Seed;
};
// Paints soft clouds lit from the upper left: `lit` where the light falls,
// `shade` in their bellies; `opacity` is the most a cloud hides of the sky.
void PaintClouds(Picture& picture, const std::vector<Cloud>& clouds, Color lit, Color shade,
                 double opacity);
// Scatters `count` stars over rows [top, bottom), skipping pixels where
// `open(x, y)` is false; most are faint single pixels, a few brighter.
template <typename Open>
void PaintStars(Picture& picture, uint32_t seed, int count, int top, int bottom, double brightness,
                Open open);

// The five scenes.
Picture GrassLand();
Picture DesertSands();
Picture WaterWorld();
Picture MidnightMoon();
Picture EarthWatch();

template <typename Open>
void PaintStars(Picture& picture, uint32_t seed, int count, int top, int bottom, double brightness,
                Open open) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    int x = random.Below(picture.Width());
    int y = top + random.Below(bottom - top);
    double size = random.Uniform(0, 1);
    double tint = random.Uniform(-1, 1);
    if (!open(x, y)) continue;
    Color star{220 + 35 * (tint < 0 ? 1 : 1 - tint), 225 + 30 * (1 - std::abs(tint)),
               220 + 35 * (tint > 0 ? 1 : 1 + tint)};
    double level = brightness * (0.25 + 0.75 * size * size * size);
    picture.Blend(x, y, star, level);
    if (size > 0.93) {
      double arm = level * 0.45;
      picture.Blend(x - 1, y, star, arm);
      picture.Blend(x + 1, y, star, arm);
      picture.Blend(x, y - 1, star, arm);
      picture.Blend(x, y + 1, star, arm);
    }
  }
}

}  // namespace scenes
