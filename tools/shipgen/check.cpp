// Checks the ship model against the renderer's needs (see check.h).
#include "tools/shipgen/check.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <utility>

namespace {

// Tests a model without changing it and gathers each broken rule as a sentence in one shared list.
// CheckModel counts the faces, sends each solid through CheckSolid, then checks the overall size.
// Within a solid, a face must pass its own rules before its direction is tested, because that test
// relies on valid corners and a usable normal. A bad face reports only its first problem, but
// checking goes on, so one run can reveal several.
std::string Format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* pattern, ...) {
  // Longer messages are cut to 299 characters plus the terminator.
  char text[300];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(text, sizeof text, pattern, args);
  va_end(args);
  return text;
}

// The renderer trusts the first three corners for the normal, so the angle
// they make at corner 1 must be well away from 0 and 180 degrees.
constexpr double kMinCornerSine = 0.08;

// One face's own rules: enough distinct corners, a trustworthy first-corner
// normal, flat, convex. Returns the first problem found, or "".
std::string FaceProblem(const Solid& solid, const Face& face) {
  const std::vector<int>& c = face.Corners;
  const int n = static_cast<int>(c.size());
  if (n < 3) return Format("has %d corners, fewer than three", n);
  for (int i = 0; i < n; ++i) {
    // Corner numbers must be proved valid here, before the geometry below uses them as indices.
    if (c[i] < 0 || c[i] >= static_cast<int>(solid.Points.size()))
      return Format("names corner %d, which does not exist", c[i]);
    for (int j = 0; j < i; ++j)
      if (c[i] == c[j]) return Format("lists corner %d twice", c[i]);
  }
  const Rgb& rgb = face.Color;
  for (int value : {rgb.Red, rgb.Green, rgb.Blue})
    if (value < 0 || value > 255) return Format("has colour value %d outside 0-255", value);
  Vec3 normal = FirstCornersNormal(solid, face);
  Vec3 v1 = solid.Points[c[1]];
  // The normal's length is taken as the product of both sides times the sine of their angle. Sides
  // of 100 and 50 need a normal of at least 400, which keeps the angle about 4.6 degrees from a
  // straight line.
  double sides = Length(solid.Points[c[0]] - v1) * Length(solid.Points[c[2]] - v1);
  if (sides == 0 || Length(normal) < kMinCornerSine * sides)
    return "has its first three corners (nearly) in a line";
  Vec3 unit = Unit(normal);
  for (int i = 0; i < n; ++i) {
    // Signed distance from the plane through corner 1, so that corner itself always gives zero.
    double off = Dot(unit, solid.Points[c[i]] - v1);
    if (std::fabs(off) > kPlaneTolerance)
      return Format("is not flat: corner %d lies %.1f units off its plane", i, off);
    // Clockwise about the renderer's normal: every turn goes the same way.
    Vec3 a = solid.Points[c[i]], b = solid.Points[c[(i + 1) % n]];
    Vec3 d = solid.Points[c[(i + 2) % n]];
    // With unit (0, 0, 1), edge (0, 1, 0) followed by (1, 0, 0) gives -1, a proper clockwise turn.
    // Zero means a straight corner, which is refused too.
    if (Dot(Cross(b - a, d - b), unit) >= 0)
      return Format("is not convex and clockwise at corner %d", (i + 1) % n);
  }
  return "";
}

// The face's normal must point out of the solid: the centroid and every
// other point of the solid lie behind its plane.
std::string WindingProblem(const Solid& solid, const Face& face) {
  Vec3 unit = Unit(FirstCornersNormal(solid, face));
  Vec3 v1 = solid.Points[face.Corners[1]];
  // Runs before the point loop so that a reversed face is reported as such and not as a solid that
  // isn't convex.
  if (Dot(unit, Centroid(solid) - v1) >= 0)
    return "faces inwards (its corners run anticlockwise seen from outside)";
  for (size_t i = 0; i < solid.Points.size(); ++i) {
    double ahead = Dot(unit, solid.Points[i] - v1);
    // The face's own corners are included and may stray by the tolerance: 1.5 ahead passes, 2
    // fails, and any distance behind is fine.
    if (ahead > kPlaneTolerance)
      return Format("leaves point %zu %.1f units outside: the solid is not convex", i, ahead);
  }
  return "";
}

// Every edge of a closed surface is walked once each way by its two faces.
void CheckClosed(const Solid& solid, std::vector<std::string>& problems) {
  // Keys are ordered pairs, so walking 3 to 7 and 7 to 3 are counted separately.
  std::map<std::pair<int, int>, int> walked;
  for (const Face& face : solid.Faces)
    for (size_t i = 0; i < face.Corners.size(); ++i)
      ++walked[{face.Corners[i], face.Corners[(i + 1) % face.Corners.size()]}];
  for (const auto& [edge, count] : walked) {
    auto back = walked.find({edge.second, edge.first});
    // A missing neighbour leaves no way back; a flipped neighbour walks the edge twice the same
    // way.
    if (count != 1 || back == walked.end() || back->second != 1) {
      problems.push_back(
          Format("solid '%s' is not closed: edge %d-%d is walked %d times one "
                 "way and %d the other",
                 solid.Name.c_str(), edge.first, edge.second, count,
                 back == walked.end() ? 0 : back->second));
      // One gap usually breaks several edges, so only the first is reported for each solid.
      return;
    }
  }
}

void CheckSolid(const Solid& solid, std::vector<std::string>& problems) {
  for (size_t f = 0; f < solid.Faces.size(); ++f) {
    std::string problem = FaceProblem(solid, solid.Faces[f]);
    if (problem.empty()) problem = WindingProblem(solid, solid.Faces[f]);
    if (!problem.empty())
      problems.push_back(Format("solid '%s', face %zu %s", solid.Name.c_str(), f, problem.c_str()));
  }
  for (Vec3 p : solid.Points)
    if (std::round(p.X) != p.X || std::round(p.Y) != p.Y || std::round(p.Z) != p.Z) {
      problems.push_back(Format("solid '%s' has a point off whole numbers", solid.Name.c_str()));
      break;
    }
  CheckClosed(solid, problems);
}

void CheckSize(const Model& model, std::vector<std::string>& problems) {
  Bounds b = ModelBounds(model);
  double width = b.Max.X - b.Min.X;
  if (width < kMinWidth || width > kMaxWidth)
    problems.push_back(Format("the ship is %.0f units wide; it must be %.0f to %.0f", width,
                              kMinWidth, kMaxWidth));
  const char* names[] = {"x", "z"};
  double sums[] = {b.Min.X + b.Max.X, b.Min.Z + b.Max.Z};
  for (int axis = 0; axis < 2; ++axis)
    if (std::fabs(sums[axis]) > 1)
      problems.push_back(
          Format("the ship is not centred along %s: it spans %.0f more units on "
                 "one side",
                 names[axis], std::fabs(sums[axis])));
  double rise = (b.Min.Y + b.Max.Y) / 2;
  if (std::fabs(rise) > kMaxRise)
    problems.push_back(
        Format("the ship's middle is %.0f units off the eye's level; at most "
               "%.0f keeps it near the playfield's centre",
               rise, kMaxRise));
  double radius = 0;
  for (const Solid& solid : model.Solids)
    for (Vec3 p : solid.Points) radius = std::max(radius, Length(p));
  if (radius > kMaxRadius)
    problems.push_back(
        Format("a point lies %.0f units from the centre; at most %.0f keeps it "
               "well in front of the eye",
               radius, kMaxRadius));
}

}  // namespace

std::vector<std::string> CheckModel(const Model& model) {
  std::vector<std::string> problems;
  int faces = FaceCount(model);
  if (faces < kMinFaces || faces > kMaxFaces)
    problems.push_back(
        Format("the ship has %d faces; it must have %d to %d", faces, kMinFaces, kMaxFaces));
  for (const Solid& solid : model.Solids) CheckSolid(solid, problems);
  // A model without faces has already been reported by the count above, so its size is not judged.
  if (faces > 0) CheckSize(model, problems);
  return problems;
}
