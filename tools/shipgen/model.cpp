// Vector helpers and whole-model operations for the ship's solids.
#include "tools/shipgen/model.h"

#include <algorithm>
#include <cmath>
#include <limits>

double Length(Vec3 v) { return std::sqrt(Dot(v, v)); }

Vec3 Unit(Vec3 v) {
  double length = Length(v);
  return length > 0 ? v * (1 / length) : Vec3{};
}

int FaceCount(const Model& model) {
  int count = 0;
  for (const Solid& solid : model.Solids) count += static_cast<int>(solid.Faces.size());
  return count;
}

// The length of the result depends on how far apart the corners are, so only its direction means
// anything until Unit scales it. With x to the right and y up, corners (0,0,0), (0,1,0), (1,1,0)
// run clockwise for a viewer on +z: (0,-1,0) x (1,0,0) gives (0,0,1), towards that viewer.
Vec3 FirstCornersNormal(const Solid& solid, const Face& face) {
  // Two corners span no plane, so such a face gets the zero vector.
  if (face.Corners.size() < 3) return {};
  Vec3 v0 = solid.Points[face.Corners[0]];
  Vec3 v1 = solid.Points[face.Corners[1]];
  Vec3 v2 = solid.Points[face.Corners[2]];
  return Cross(v0 - v1, v2 - v1);
}

Vec3 Centroid(const Solid& solid) {
  Vec3 sum;
  for (Vec3 p : solid.Points) sum = sum + p;
  // An empty solid returns the zero sum instead of dividing by zero.
  return solid.Points.empty() ? sum : sum * (1.0 / solid.Points.size());
}

Solid MirrorX(const Solid& solid, const std::string& name) {
  Solid mirrored = solid;
  mirrored.Name = name;
  for (Vec3& p : mirrored.Points) p.X = -p.X;
  // A reflection turns clockwise into anticlockwise; listing the corners
  // backwards turns it back.
  for (Face& face : mirrored.Faces) std::reverse(face.Corners.begin(), face.Corners.end());
  return mirrored;
}

void Move(Model& model, Vec3 offset) {
  for (Solid& solid : model.Solids)
    for (Vec3& p : solid.Points) p = p + offset;
}

Bounds ModelBounds(const Model& model) {
  constexpr double kBig = std::numeric_limits<double>::max();
  Bounds bounds{{kBig, kBig, kBig}, {-kBig, -kBig, -kBig}};
  for (const Solid& solid : model.Solids)
    for (Vec3 p : solid.Points) {
      bounds.Min = {std::min(bounds.Min.X, p.X), std::min(bounds.Min.Y, p.Y),
                    std::min(bounds.Min.Z, p.Z)};
      bounds.Max = {std::max(bounds.Max.X, p.X), std::max(bounds.Max.Y, p.Y),
                    std::max(bounds.Max.Z, p.Z)};
    }
  return bounds;
}
