// The title view's drawing rules for previews (see preview_render.h).
#include "tools/shipgen/preview_render.h"

#include <algorithm>
#include <cmath>

#include "host/halftone.h"

namespace {

constexpr float kXAngle = 3.14f;
constexpr float kTrans = 1500;
constexpr float kDist = 100;
constexpr int kUnset = -32000;

struct Projected {
  float x, y, z;
  int sx, sy;
};

// Turned about x, then about y, then pushed away from the eye, and projected.
std::vector<Projected> Transform(const std::vector<Vec3>& points, float yAngle) {
  float cx = float(std::cos(double(kXAngle))), sx = float(std::sin(double(kXAngle)));
  float cy = float(std::cos(double(yAngle))), sy = float(std::sin(double(yAngle)));
  std::vector<Projected> out;
  for (Vec3 p : points) {
    float x = float(p.x), y = float(p.y) * cx - float(p.z) * sx;
    float z = float(p.y) * sx + float(p.z) * cx;
    Projected w{x * cy + z * sy, y, -x * sy + z * cy + kTrans, 0, 0};
    float val = kDist / std::max(w.z, 1.0f);  // the model stays far from the eye
    w.sx = int(w.x * val + 250);
    w.sy = int(w.y * val + 250);
    out.push_back(w);
  }
  return out;
}

int Depth(const PreviewPolygon& polygon, const std::vector<Projected>& world) {
  int distance = 0;
  for (int c : polygon.Corners) distance = int(float(distance) + world[c].z);
  return distance / int(polygon.Corners.size());
}

// Farthest first; equal depths keep the order the last frame left.
void SortFarToNear(PreviewScene& scene, const std::vector<Projected>& world) {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (size_t i = 0; i + 1 < scene.Order.size(); ++i)
      if (Depth(scene.Polygons[scene.Order[i]], world) <
          Depth(scene.Polygons[scene.Order[i + 1]], world)) {
        std::swap(scene.Order[i], scene.Order[i + 1]);
        swapped = true;
      }
  }
}

Vec3 At(const std::vector<Projected>& world, int index) {
  return {world[index].x, world[index].y, world[index].z};
}

bool TurnedAway(const PreviewPolygon& polygon, const std::vector<Projected>& world) {
  Vec3 v0 = At(world, polygon.Corners[0]), v1 = At(world, polygon.Corners[1]);
  Vec3 v2 = At(world, polygon.Corners[2]);
  return float(Dot(v2, Cross(v1, v0))) >= 0;
}

Rgb Shaded(const PreviewPolygon& polygon, const std::vector<Projected>& world) {
  Vec3 v0 = At(world, polygon.Corners[0]), v1 = At(world, polygon.Corners[1]);
  Vec3 v2 = At(world, polygon.Corners[2]);
  Vec3 normal = Unit(Cross(v0 - v1, v2 - v1));
  float illum = float(Dot(normal, Unit(Vec3{-1, 1, -3})));
  if (illum < 0) illum = 0.2f;
  if (illum > 1) illum = 1;
  const Rgb& c = polygon.Color;
  return {int(c.Red * illum), int(c.Green * illum), int(c.Blue * illum)};
}

uint8_t NearestHalftone(Rgb c) {
  const PALETTEENTRY* entries = HalftoneEntries();
  int best = 0, bestDistance = 1 << 30;
  for (int i = 0; i < 256; ++i) {
    int dr = entries[i].peRed - c.Red, dg = entries[i].peGreen - c.Green;
    int db = entries[i].peBlue - c.Blue;
    int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) best = i, bestDistance = distance;
  }
  return uint8_t(best);
}

// The game's filler: edges stepped in 8-bit fixed point, upper row left out,
// lower row kept, each span up to but not including its right-hand crossing.
void Fill(const PreviewPolygon& polygon, const std::vector<Projected>& world, uint8_t index,
          std::vector<uint8_t>& surface) {
  std::vector<int> startX(kPlayfield, kUnset), endX(kPlayfield, kUnset);
  const size_t n = polygon.Corners.size();
  for (size_t e = 0; e < n; ++e) {
    const Projected* a = &world[polygon.Corners[(e + n - 1) % n]];
    const Projected* b = &world[polygon.Corners[e]];
    if (a->sy == b->sy) continue;
    if (a->sy > b->sy) std::swap(a, b);
    int m = ((b->sx - a->sx) * 256) / (b->sy - a->sy);
    int x = a->sx * 256 + m;
    for (int y = a->sy + 1; y <= b->sy; ++y, x += m) {
      if (y < 0 || y >= kPlayfield) continue;
      int t = std::clamp(x >> 8, 0, kPlayfield - 1);
      (startX[y] == kUnset ? startX[y] : endX[y]) = t;
    }
  }
  for (int y = 0; y < kPlayfield; ++y) {
    if (startX[y] == kUnset) continue;
    int from = startX[y], to = endX[y] == kUnset ? from : endX[y];
    if (to < from) std::swap(from, to);
    std::fill(surface.begin() + y * kPlayfield + from, surface.begin() + y * kPlayfield + to,
              index);
  }
}

}  // namespace

PreviewScene Flatten(const Model& model) {
  PreviewScene scene;
  for (const Solid& solid : model.Solids) {
    int first = static_cast<int>(scene.Points.size());
    scene.Points.insert(scene.Points.end(), solid.Points.begin(), solid.Points.end());
    for (const Face& face : solid.Faces) {
      PreviewPolygon polygon{face.Corners, face.Color};
      for (int& c : polygon.Corners) c += first;
      scene.Order.push_back(static_cast<int>(scene.Polygons.size()));
      scene.Polygons.push_back(polygon);
    }
  }
  return scene;
}

void DrawTitleFrame(PreviewScene& scene, float yAngle, std::vector<uint8_t>& surface) {
  std::vector<Projected> world = Transform(scene.Points, yAngle);
  SortFarToNear(scene, world);
  for (int i : scene.Order) {
    const PreviewPolygon& polygon = scene.Polygons[i];
    if (polygon.Corners.size() < 3 || TurnedAway(polygon, world)) continue;
    Fill(polygon, world, NearestHalftone(Shaded(polygon, world)), surface);
  }
}
