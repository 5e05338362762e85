// The painter of the sprites: distance-function shapes, lit paints and the
// step from a true-colour layer into the game's palette.
#include "tools/artgen/sprites_paint.h"

#include <algorithm>
#include <cmath>

namespace sprites {

namespace {

// Evaluates shapes and paints per pixel and turns the result into palette indices. Shapes and
// paints are closures that hold copies of their parts, so combining them builds a tree that runs
// again for each sample. Layer::Render turns distance into coverage, Fill and Overlay blend the
// paint's colour with it, and ToCanvas thresholds the alpha and sends the colours through
// Quantize. Colours may leave 0..255 along the way, as they are clamped only in Quantize. Shapes
// must be filled from back to front, since a later Fill covers an earlier one.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

struct Vec3 {
  double X, Y, Z;
};

// The vector must not be zero. Dome and Relief ensure this by giving z a positive part.
Vec3 Normalize(Vec3 v) {
  double n = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
  return {v.X / n, v.Y / n, v.Z / n};
}

double Dot(Vec3 a, Vec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

// Lights a surface of colour `base` whose normal is `n`.
Col Shade(Col base, Vec3 n, const Light& light) {
  static const Vec3 kToLight = Normalize({-0.55, -0.7, 0.65});
  // The viewer looks straight down the z axis, so adding 1 to z gives the direction halfway
  // between light and viewer, where the highlight peaks.
  static const Vec3 kHalf = Normalize({kToLight.X, kToLight.Y, kToLight.Z + 1});
  double diffuse = std::max(0.0, Dot(n, kToLight));
  double shine = std::pow(std::max(0.0, Dot(n, kHalf)), light.Shininess) * light.Specular * 255;
  double k = light.Ambient + light.Diffuse * diffuse;
  // The highlight is added equally to the three channels, so it tends to white whatever the base
  // colour, and the sum can exceed 255.
  return {base.R * k + shine, base.G * k + shine, base.B * k + shine};
}

double Fade(double t) { return t * t * (3 - 2 * t); }

}  // namespace

Col ToCol(Rgb c) { return {double(c.R), double(c.G), double(c.B)}; }

Col Lerp(Col a, Col b, double t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

Col Scale(Col c, double k) { return {c.R * k, c.G * k, c.B * k}; }

double Clamp01(double v) { return std::max(0.0, std::min(1.0, v)); }

// The two edges must differ. With e0 above e1 the ramp runs downwards instead.
double SmoothStep(double e0, double e1, double x) { return Fade(Clamp01((x - e0) / (e1 - e0))); }

Shape Circle(double cx, double cy, double r) {
  return [=](double x, double y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape Ellipse(double cx, double cy, double rx, double ry) {
  return [=](double x, double y) {
    double k = std::hypot((x - cx) / rx, (y - cy) / ry);
    // Exact on the edge but only an estimate elsewhere: with radii 22.5 and 13, a point 22.5
    // beyond the long end has k = 2 and gives 13. Using the smaller radius keeps the estimate from
    // exceeding the true distance outside.
    return (k - 1) * std::min(rx, ry);
  };
}

Shape Box(double x0, double y0, double x1, double y1, double round) {
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // The core box is shrunk by `round` and grown back by the final subtraction, which rounds the
  // corners without changing the size. `round` must not exceed half the shorter side.
  double hx = (x1 - x0) / 2 - round, hy = (y1 - y0) / 2 - round;
  return [=](double x, double y) {
    double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - round;
  };
}

Shape Capsule(double x0, double y0, double x1, double y1, double r) {
  return [=](double x, double y) {
    double dx = x1 - x0, dy = y1 - y0;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? Clamp01(((x - x0) * dx + (y - y0) * dy) / len2) : 0;
    return std::hypot(x - x0 - dx * t, y - y0 - dy * t) - r;
  };
}

Shape Polygon(std::vector<std::pair<double, double>> points) {
  return [p = std::move(points)](double x, double y) {
    size_t n = p.size();
    double best = 1e18;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      double ex = p[j].first - p[i].first, ey = p[j].second - p[i].second;
      double wx = x - p[i].first, wy = y - p[i].second;
      // A repeated point gives 0 / 0 here; under IEEE rules Clamp01 turns that into 1 and the edge
      // counts as a single point.
      double t = Clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
      best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
      // Flips `inside` for each edge crossed by a ray to the right, so the winding direction does
      // not matter. Using > at both ends counts a shared corner once and skips level edges, which
      // would divide by zero.
      if ((p[i].second > y) != (p[j].second > y) &&
          x < (p[j].first - p[i].first) * (y - p[i].second) / (p[j].second - p[i].second) +
                  p[i].first)
        inside = !inside;
    }
    return inside ? -best : best;
  };
}

Shape Union(Shape a, Shape b) {
  return [=](double x, double y) { return std::min(a(x, y), b(x, y)); };
}

Shape SmoothUnion(Shape a, Shape b, double k) {
  return [=](double x, double y) {
    double da = a(x, y), db = b(x, y);
    // Where the distances differ by k or more, h is 0 or 1 and this is a plain union. Where they
    // are equal, h = 0.5 and the result drops by k / 4, which fills the crease. k must be
    // positive.
    double h = Clamp01(0.5 + 0.5 * (db - da) / k);
    return db + (da - db) * h - k * h * (1 - h);
  };
}

Shape Intersect(Shape a, Shape b) {
  return [=](double x, double y) { return std::max(a(x, y), b(x, y)); };
}

Shape Subtract(Shape a, Shape b) {
  return [=](double x, double y) { return std::max(a(x, y), -b(x, y)); };
}

Shape Grow(Shape a, double d) {
  return [=](double x, double y) { return a(x, y) - d; };
}

Shape MirrorX(Shape a, double cx) {
  // Points right of cx are folded to the left before `a` is asked, so anything `a` has on the
  // right is ignored. With cx = 24.5, x = 40.8 reads x = 8.2.
  return [=](double x, double y) { return a(cx - std::abs(x - cx), y); };
}

Shape Moved(Shape a, double dx, double dy) {
  return [=](double x, double y) { return a(x - dx, y - dy); };
}

Paint Flat(Col c) {
  return [=](double, double) { return c; };
}

Paint Dome(double cx, double cy, double rx, double ry, Col base, Light light) {
  return [=](double x, double y) {
    double nx = (x - cx) / rx, ny = (y - cy) / ry;
    // Outside the ellipse the height stays at 0 rather than taking the root of a negative number.
    double r2 = std::min(1.0, nx * nx + ny * ny);
    return Shade(base, Normalize({nx, ny, std::sqrt(1 - r2) + 0.05}), light);
  };
}

Paint Relief(Shape shape, Col base, double bevel, Light light) {
  return [=](double x, double y) {
    const double e = 0.05;
    double d = shape(x, y);
    // The gradient points out of the shape, which tilts the edge's normal outwards. It costs four
    // more shape calls per sample, which adds up for deep compositions.
    double gx = (shape(x + e, y) - shape(x - e, y)) / (2 * e);
    double gy = (shape(x, y + e) - shape(x, y - e)) / (2 * e);
    double g = std::hypot(gx, gy);
    if (g > 0) gx /= g, gy /= g;
    // The floor of 0.08 keeps the slope finite, about 2.35, where a quarter-round edge would be
    // vertical. Halfway in, t = 0.5 gives 0.58, and from `bevel` inwards the top is flat.
    double t = std::max(0.08, Clamp01(-d / bevel));
    double slope = t >= 1 ? 0 : (1 - t) / std::sqrt(1 - (1 - t) * (1 - t));
    return Shade(base, Normalize({gx * slope, gy * slope, 1}), light);
  };
}

Paint VerticalGradient(double y0, Col c0, double y1, Col c1) {
  return [=](double, double y) { return Lerp(c0, c1, Clamp01((y - y0) / (y1 - y0))); };
}

Paint RadialGradient(double cx, double cy, double r, Col inner, Col outer) {
  return [=](double x, double y) {
    return Lerp(inner, outer, Clamp01(std::hypot(x - cx, y - cy) / r));
  };
}

double Hash01(int a, int b, int seed) {
  // Unsigned arithmetic makes overflow wrap predictably, also for negative inputs. The low 24 bits
  // divided by 2^24 keep the result below 1.
  uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / double(0x1000000);
}

double Noise(double x, double y, int seed) {
  // Floor, not truncation, keeps cells even across zero: x = -0.3 lies in cell -1 at 0.7. Fade
  // flattens the slope at cell borders so no creases show.
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  double fx = Fade(x - ix), fy = Fade(y - iy);
  double a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
  double c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

Layer::Layer(int width, int height, double scale, double ox, double oy)
    : width_(width),
      height_(height),
      scale_(scale),
      ox_(ox),
      oy_(oy),
      color_(static_cast<size_t>(width) * height, Col{0, 0, 0}),
      alpha_(static_cast<size_t>(width) * height, 0) {}

void Layer::SetPixel(int x, int y, Col c, double alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  color_[Index(x, y)] = c;
  alpha_[Index(x, y)] = alpha;
}

template <typename Blend>
void Layer::Render(const Shape& shape, double opacity, Blend blend) {
  for (int py = 0; py < height_; ++py) {
    for (int px = 0; px < width_; ++px) {
      double x = (px + 0.5 - ox_) / scale_, y = (py + 0.5 - oy_) / scale_;
      // Samples the pixel's centre. Distance times scale is in pixels, so coverage is 0.5 on the
      // edge and reaches 1 half a pixel inside.
      double cover = Clamp01(0.5 - shape(x, y) * scale_) * opacity;
      if (cover > 0) blend(Index(px, py), x, y, cover);
    }
  }
}

void Layer::Fill(const Shape& shape, const Paint& paint, double opacity) {
  Render(shape, opacity, [&](int i, double x, double y, double k) {
    // Colours are stored without alpha multiplied in, hence the division; k is above 0 here, so
    // `a` is too. With old alpha 0.5 and k = 0.5, a = 0.75 and the new colour weighs two thirds.
    double a = alpha_[i] * (1 - k) + k;
    Col c = paint(x, y);
    Col old = color_[i];
    double w = alpha_[i] * (1 - k);
    color_[i] = {(old.R * w + c.R * k) / a, (old.G * w + c.G * k) / a, (old.B * w + c.B * k) / a};
    alpha_[i] = a;
  });
}

void Layer::Overlay(const Shape& shape, const Paint& paint, double opacity) {
  Render(shape, opacity, [&](int i, double x, double y, double k) {
    if (alpha_[i] > 0) color_[i] = Lerp(color_[i], paint(x, y), k);
  });
}

uint8_t Quantize(Col c, int x, int y, double dither) {
  // The matrix gives offsets from about -23.9 to +23.9 at strength 1, the same for the three
  // channels, so the pattern shifts brightness rather than hue.
  double offset = ((kBayer[y & 3][x & 3] + 0.5) / 16 - 0.5) * 51 * dither;
  auto level = [offset](double v) {
    return static_cast<int>(std::lround(std::max(0.0, std::min(255.0, v + offset))));
  };
  return Canvas::Nearest({level(c.R), level(c.G), level(c.B)});
}

Canvas Layer::ToCanvas(double dither, bool outline, uint8_t transparent) const {
  Canvas canvas(width_, height_, transparent);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (alpha_[Index(x, y)] >= 0.5)
        canvas.SetIndex(x, y, Quantize(color_[Index(x, y)], x, y, dither));
  if (!outline) return canvas;
  // The rim goes into a copy and is decided from the alpha, so rim pixels never grow rims of their
  // own. Side neighbours are tried before diagonal ones, and the first covered one gives the
  // colour.
  Canvas result = canvas;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (alpha_[Index(x, y)] >= 0.5) continue;
      static const int kNext[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                      {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
      for (const auto& step : kNext) {
        int nx = x + step[0], ny = y + step[1];
        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
        if (alpha_[Index(nx, ny)] < 0.5) continue;
        result.SetIndex(x, y, Quantize(Scale(color_[Index(nx, ny)], 0.28), x, y, 0));
        break;
      }
    }
  }
  return result;
}

void DropSpecks(Canvas& canvas, int minPixels, uint8_t transparent) {
  int w = canvas.Width(), h = canvas.Height();
  std::vector<int> group(static_cast<size_t>(w) * h, -1);
  for (int start = 0; start < w * h; ++start) {
    if (group[start] >= 0 || canvas.At(start % w, start / w) == transparent) continue;
    std::vector<int> members = {start}, stack = {start};
    group[start] = start;
    while (!stack.empty()) {
      int p = stack.back();
      stack.pop_back();
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int x = p % w + dx, y = p / w + dy;
          if (x < 0 || y < 0 || x >= w || y >= h || group[y * w + x] >= 0) continue;
          if (canvas.At(x, y) == transparent) continue;
          // Marked when pushed, so a pixel enters the stack once. The mark also outlasts clearing,
          // which keeps the outer scan from starting on it again.
          group[y * w + x] = start;
          members.push_back(y * w + x);
          stack.push_back(y * w + x);
        }
    }
    if (static_cast<int>(members.size()) < minPixels)
      for (int p : members) canvas.SetIndex(p % w, p / w, transparent);
  }
}

}  // namespace sprites
