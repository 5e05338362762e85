// Painting tools of the background scenes.
#include "tools/artgen/scenes_paint.h"

#include <cmath>

namespace scenes {

// Holds the picture as rows of floating-point colours and draws on it through Put, Blend and Add,
// which drop pixels outside it, so shapes may overrun the edges. Channels are not limited while
// painting; ToCanvas rounds them at the end. Natural detail has two sources: Random, whose results
// depend on the order of calls, and the noise, which hashes grid points, interpolates between them
// and sums octaves, so it depends only on position and seed.
Color Lerp(Color a, Color b, double t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

Color Scale(Color c, double factor) { return {c.R * factor, c.G * factor, c.B * factor}; }

Color Add(Color a, Color b) { return {a.R + b.R, a.G + b.G, a.B + b.B}; }

Picture::Picture(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Color Picture::At(int x, int y) const {
  x = std::max(0, std::min(width_ - 1, x));
  y = std::max(0, std::min(height_ - 1, y));
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Picture::Put(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Picture::Blend(int x, int y, Color c, double alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Color& p = pixels_[static_cast<size_t>(y) * width_ + x];
  p = Lerp(p, c, Clamp01(alpha));
}

void Picture::Add(int x, int y, Color c, double amount) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Color& p = pixels_[static_cast<size_t>(y) * width_ + x];
  // The qualifier is needed because inside the class the member Add hides the free function of
  // that name.
  p = scenes::Add(p, Scale(c, amount));
}

void Picture::VerticalGradient(const std::vector<std::pair<double, Color>>& stops) {
  for (int y = 0; y < height_; ++y) {
    double at = y + 0.5;
    // Rows above the first stop keep its colour. There must be at least one stop.
    Color c = stops.front().second;
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
      // Two stops at the same y never pass this test, so the division below cannot be by zero.
      if (at >= stops[i].first && at < stops[i + 1].first) {
        double t = (at - stops[i].first) / (stops[i + 1].first - stops[i].first);
        c = Lerp(stops[i].second, stops[i + 1].second, t);
      }
    }
    if (at >= stops.back().first) c = stops.back().second;
    for (int x = 0; x < width_; ++x) Put(x, y, c);
  }
}

void Picture::Disc(double cx, double cy, double radius, Color c, double alpha) {
  for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y) {
    for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      double cover = Clamp01(radius + 0.5 - d);
      if (cover > 0) Blend(x, y, c, cover * alpha);
    }
  }
}

void Picture::Glow(double cx, double cy, double radius, Color c, double strength) {
  for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y) {
    for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      if (d >= 1) continue;
      // Squared again below, so light falls with the fourth power: halfway out, 1/16 of the
      // strength is left.
      double fall = (1 - d) * (1 - d);
      Add(x, y, c, strength * fall * fall);
    }
  }
}

Canvas Picture::ToCanvas() const {
  Canvas canvas(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Color c = At(x, y);
      canvas.DitherBlend(x, y,
                         {static_cast<int>(std::lround(c.R)), static_cast<int>(std::lround(c.G)),
                          static_cast<int>(std::lround(c.B))});
    }
  }
  return canvas;
}

// Zero would map to itself and yield zeros for ever, so a zero seed is replaced; from any other
// state the steps cannot reach zero.
uint32_t Random::Next() {
  // xorshift32 over a state that is never zero.
  if (state_ == 0) state_ = 0x9E3779B9u;
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

double Random::Uniform(double low, double high) {
  return low + (high - low) * (Next() >> 8) / static_cast<double>(1u << 24);
}

int Random::Below(int n) {
  // A non-positive n returns 0 without a draw, leaving the sequence where it was.
  return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n));
}

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

double SmoothStep(double edge0, double edge1, double x) {
  // Edges given in reverse make a falling step: SmoothStep(0.75, 0.7, 0.74) has t = 0.2 and
  // returns 0.104. Equal edges would divide by zero.
  double t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  uint32_t h = a * 0x9E3779B1u ^ b * 0x85EBCA77u ^ c * 0xC2B2AE3Du ^ d * 0x27D4EB2Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

namespace {

double Lattice(int x, int y, int z, uint32_t seed) {
  return Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), static_cast<uint32_t>(z), seed) /
         4294967295.0;
}

// The slope is zero at 0 and 1, so neighbouring noise cells join without a crease.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

double Noise3(double x, double y, double z, uint32_t seed) {
  // Floor, not a plain cast, keeps fractions in 0..1 for negative input: -0.3 lies in cell -1 at
  // 0.7, while a cast would give cell 0 at -0.3.
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y)),
      z0 = static_cast<int>(std::floor(z));
  double fx = Fade(x - x0), fy = Fade(y - y0), fz = Fade(z - z0);
  double layer[2];
  for (int k = 0; k < 2; ++k) {
    double a = Lattice(x0, y0, z0 + k, seed) +
               (Lattice(x0 + 1, y0, z0 + k, seed) - Lattice(x0, y0, z0 + k, seed)) * fx;
    double b = Lattice(x0, y0 + 1, z0 + k, seed) +
               (Lattice(x0 + 1, y0 + 1, z0 + k, seed) - Lattice(x0, y0 + 1, z0 + k, seed)) * fx;
    layer[k] = a + (b - a) * fy;
  }
  return layer[0] + (layer[1] - layer[0]) * fz;
}

double Noise(double x, double y, uint32_t seed) { return Noise3(x, y, 0, seed); }

double Fbm3(double x, double y, double z, int octaves, uint32_t seed) {
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise3(x, y, z, seed + i * 101) * weight;
    total += weight;
    weight *= 0.5;
    x = x * 2 + 17.3;
    y = y * 2 + 5.1;
    z = z * 2 + 11.7;
  }
  // Dividing by the summed weights, 1.75 for three octaves, keeps the result in 0..1. With no
  // octaves this would be 0 / 0.
  return sum / total;
}

double Fbm(double x, double y, int octaves, uint32_t seed) {
  return Fbm3(x, y, 0.5, octaves, seed);
}

// When the result is 0, *lambert is left untouched, so callers must test the cover first.
double HumpCover(const Hump& hump, int x, int y, Light light, double* lambert) {
  double px = x + 0.5, py = y + 0.5;
  double nx = (px - hump.Cx) / hump.Rx;
  if (std::fabs(nx) >= 1 + 1 / hump.Rx) return 0;
  double cy = hump.Top + hump.Ry;
  // Below the centre the normal has no vertical part, which makes the sides straight.
  double ny = py < cy ? (py - cy) / hump.Ry : 0;
  double inside = 1 - nx * nx - ny * ny;
  // Distance to the outline in pixels, roughly, for a one-pixel soft edge.
  double edge = inside / (2 * std::max(std::fabs(nx) / hump.Rx + std::fabs(ny) / hump.Ry, 1e-6));
  // `edge` is `inside` divided by its approximate slope per pixel. With Rx = 100 and nx = 0.99
  // below the centre, 0.0199 / 0.0198 is about 1 pixel inside, so cover is full.
  double cover = Clamp01(edge + 0.5);
  if (cover <= 0) return 0;
  double nz = std::sqrt(std::max(0.0, inside));
  // Inside the outline the length is already 1; only in the soft rim beyond it, where nz is 0,
  // does the normal need shortening.
  double length = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (length > 0)
    *lambert = Clamp01((nx * light.X + ny * light.Y + nz * light.Z) / length);
  else
    *lambert = 0;
  return cover;
}

}  // namespace scenes
