// "Earth Watch": the Earth's curved limb from orbit, oceans, land and clouds
// under a thin blue atmosphere, with the Moon and the stars beyond.
#include <cmath>

#include "tools/artgen/scenes_paint.h"

namespace scenes {

namespace {

constexpr double kEarthX = 250, kEarthY = 1230, kEarthR = 900;
constexpr double kMoonX = 78, kMoonY = 84, kMoonR = 22;
constexpr Light kSun{-0.62, -0.62, 0.48};

double Altitude(double x, double y) { return std::hypot(x - kEarthX, y - kEarthY) - kEarthR; }

// The colour of the ground or sea at the unit surface normal (nx, ny, nz).
Color Surface(double nx, double ny, double nz) {
  // Turn the globe so the continents fall in view.
  double px = nx * 5 - 2.2, py = ny * 5 + 3.3, pz = nz * 5 + 0.4;
  double land = Fbm3(px * 0.55, py * 0.55, pz * 0.55, 5, 191);
  double dryness = Fbm3(px * 0.9, py * 0.9, pz * 0.9, 3, 192);
  double detail = Fbm3(px * 4, py * 4, pz * 4, 3, 193) - 0.5;
  double coast = SmoothStep(0.53, 0.56, land);
  Color deep{14, 44, 120}, shallow{30, 96, 160};
  Color sea = Lerp(deep, shallow, SmoothStep(0.46, 0.53, land));
  Color green{58, 110, 52}, desert{176, 150, 96};
  Color ground = Scale(Lerp(green, desert, SmoothStep(0.5, 0.66, dryness)), 1 + detail * 0.35);
  return Lerp(sea, ground, coast);
}

// White cloud cover (0..1) at the normal, in swirling bands.
double Clouds(double nx, double ny, double nz) {
  double swirl = Fbm3(nx * 3, ny * 3, nz * 3, 3, 194) * 2.5;
  double c = Fbm3(nx * 9 + swirl, ny * 14, nz * 9 - swirl, 5, 195);
  return SmoothStep(0.54, 0.7, c) * 0.75;
}

void PaintEarth(Picture& picture) {
  for (int y = 250; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      double px = x + 0.5, py = y + 0.5;
      double altitude = Altitude(px, py);
      // Thin blue air above the limb, fading into space.
      if (altitude > -1) {
        double air = std::exp(-std::max(0.0, altitude) / 9) * 0.9;
        picture.Blend(x, y, {96, 160, 255}, air * Clamp01(altitude + 0.5));
      }
      double cover = Clamp01(-altitude + 0.5);
      if (cover <= 0) continue;
      double nx = (px - kEarthX) / kEarthR, ny = (py - kEarthY) / kEarthR;
      double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
      double lambert = Clamp01(nx * kSun.X + ny * kSun.Y + nz * kSun.Z);
      Color ground = Surface(nx, ny, nz);
      double cloud = Clouds(nx, ny, nz);
      Color c = Lerp(ground, {246, 248, 252}, cloud);
      c = Scale(c, 0.3 + 0.7 * lambert);
      // Looking through more air towards the limb turns everything pale blue.
      double haze = std::exp(-std::max(0.0, -altitude) / 16);
      c = Lerp(c, {130, 180, 250}, haze * 0.75);
      picture.Blend(x, y, c, cover);
    }
  }
}

void PaintMoon(Picture& picture) {
  for (int y = static_cast<int>(kMoonY - kMoonR - 1); y <= kMoonY + kMoonR + 1; ++y) {
    for (int x = static_cast<int>(kMoonX - kMoonR - 1); x <= kMoonX + kMoonR + 1; ++x) {
      double dx = (x + 0.5 - kMoonX) / kMoonR, dy = (y + 0.5 - kMoonY) / kMoonR;
      double r2 = dx * dx + dy * dy;
      double cover = Clamp01((1 - std::sqrt(r2)) * kMoonR + 0.5);
      if (cover <= 0) continue;
      double nz = std::sqrt(std::max(0.0, 1 - r2));
      double lambert = Clamp01(dx * kSun.X + dy * kSun.Y + nz * kSun.Z);
      double seas = SmoothStep(0.5, 0.6, Fbm(dx * 2 + 5, dy * 2, 4, 196));
      double light = 0.04 + 0.96 * std::pow(lambert, 0.8);
      picture.Blend(x, y, Scale({214, 210, 200}, light * (1 - seas * 0.25)), cover);
    }
  }
}

}  // namespace

Picture EarthWatch() {
  Picture picture(kSize, kSize, {0, 0, 0});
  picture.VerticalGradient({{0, {2, 2, 10}}, {300, {6, 10, 30}}});
  PaintStars(picture, 201, 700, 0, kSize, 1.0, [](int x, int y) {
    return Altitude(x, y) > 12 && std::hypot(x - kMoonX, y - kMoonY) > kMoonR + 2;
  });
  // A faint band of the galaxy across the sky.
  for (int y = 0; y < 330; ++y) {
    for (int x = 0; x < kSize; ++x) {
      double band = std::exp(-std::pow((y - 40 - x * 0.45) / 60, 2));
      double dust = Fbm(x / 40.0, y / 40.0, 4, 202);
      picture.Add(x, y, {40, 40, 60}, band * SmoothStep(0.35, 0.75, dust) * 0.5);
    }
  }
  PaintStars(picture, 203, 900, 0, kSize, 0.35, [](int x, int y) {
    double band = std::fabs(y - 40 - x * 0.45);
    return band < 70 && Altitude(x, y) > 12 && std::hypot(x - kMoonX, y - kMoonY) > kMoonR + 2;
  });
  PaintMoon(picture);
  PaintEarth(picture);
  return picture;
}

}  // namespace scenes
