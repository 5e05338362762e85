// The ship as shipgen builds it: a union of closed convex solids, each with its
// own whole-number corners and its faces listed clockwise as seen from outside.
#pragma once

#include <string>
#include <vector>

struct Vec3 {
  double X = 0, Y = 0, Z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.X * s, a.Y * s, a.Z * s}; }
inline double Dot(Vec3 a, Vec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
double Length(Vec3 v);
Vec3 Unit(Vec3 v);  // the zero vector stays zero

struct Rgb {
  int Red = 0, Green = 0, Blue = 0;
};

struct Face {
  std::vector<int> Corners;  // indices into the solid's points
  Rgb Color;
};

struct Solid {
  std::string Name;
  std::vector<Vec3> Points;  // whole numbers only
  std::vector<Face> Faces;
};

struct Model {
  std::vector<Solid> Solids;
};

int FaceCount(const Model& model);

// The normal the renderer computes from the first three corners, V0, V1, V2:
// (V0 - V1) x (V2 - V1), not normalised. It points towards any viewer who
// sees the corners run clockwise.
Vec3 FirstCornersNormal(const Solid& solid, const Face& face);

// The mean of a solid's points, which lies inside it.
Vec3 Centroid(const Solid& solid);

// The same solid reflected in the plane x = 0, its faces still clockwise from outside.
Solid MirrorX(const Solid& solid, const std::string& name);

// Moves every point of the model by `offset`, which must be whole numbers.
void Move(Model& model, Vec3 offset);

// The smallest box holding every point.
struct Bounds {
  Vec3 Min, Max;
};
Bounds ModelBounds(const Model& model);
