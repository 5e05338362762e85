// Clouds of the background scenes.
#include <cmath>

#include "tools/artgen/scenes_paint.h"

namespace scenes {

namespace {

struct Puff {
  double X, Y, R;
};

// The puffs of one cloud: big ones in the middle, small ones at the ends,
// all resting on the base line.
std::vector<Puff> Puffs(const Cloud& cloud) {
  Random random(cloud.Seed);
  std::vector<Puff> puffs;
  int count = 5 + static_cast<int>(cloud.Width / 25);
  for (int i = 0; i < count; ++i) {
    double u = (i + random.Uniform(0.2, 0.8)) / count * 2 - 1;  // -1 .. 1 along the cloud
    double r = cloud.Height * (0.35 + 0.65 * (1 - u * u)) * random.Uniform(0.65, 1.05);
    puffs.push_back(
        {cloud.Cx + u * cloud.Width / 2, cloud.Base - r * random.Uniform(0.45, 0.8), r});
  }
  return puffs;
}

double Density(const Cloud& cloud, const std::vector<Puff>& puffs, double x, double y) {
  double field = -1;
  for (const Puff& p : puffs) {
    double d = std::hypot((x - p.X) * 0.8, y - p.Y) / p.R;
    field = std::max(field, 1 - d);
  }
  double wobble = (Fbm(x / 18, y / 12, 4, cloud.Seed) - 0.5) * 0.5;
  double bottom = SmoothStep(cloud.Base + 2, cloud.Base - 8, y);
  return SmoothStep(0.0, 0.35, field + wobble) * bottom;
}

}  // namespace

void PaintClouds(Picture& picture, const std::vector<Cloud>& clouds, Color lit, Color shade,
                 double opacity) {
  for (const Cloud& cloud : clouds) {
    std::vector<Puff> puffs = Puffs(cloud);
    int left = static_cast<int>(cloud.Cx - cloud.Width * 0.8 - cloud.Height);
    int right = static_cast<int>(cloud.Cx + cloud.Width * 0.8 + cloud.Height);
    int top = static_cast<int>(cloud.Base - cloud.Height * 2.2);
    int bottom = static_cast<int>(cloud.Base + 3);
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        double d = Density(cloud, puffs, x + 0.5, y + 0.5);
        if (d <= 0) continue;
        // Deeper inside towards the light means more shade.
        double toward = Density(cloud, puffs, x + 0.5 - 5, y + 0.5 - 7);
        double belly = SmoothStep(cloud.Base - cloud.Height * 1.2, cloud.Base, y);
        double dark = Clamp01(0.55 * toward + 0.5 * belly);
        picture.Blend(x, y, Lerp(lit, shade, dark), d * opacity);
      }
    }
  }
}

}  // namespace scenes
