// Builds swept convex solids with their faces listed clockwise from outside.
#include "tools/shipgen/loft.h"

#include <algorithm>
#include <cmath>

namespace {

double SignedArea(const std::vector<SectionPoint>& section) {
  double area = 0;
  for (size_t i = 0; i < section.size(); ++i) {
    const SectionPoint& a = section[i];
    const SectionPoint& b = section[(i + 1) % section.size()];
    area += a.U * b.V - b.U * a.V;
  }
  return area / 2;
}

Vec3 Place(Axis axis, double u, double v, double at) {
  switch (axis) {
    case Axis::X:
      return {at, u, v};
    case Axis::Y:
      return {v, at, u};
    case Axis::Z:
      return {u, v, at};
  }
  return {};
}

Vec3 Rounded(Vec3 p) { return {std::round(p.X), std::round(p.Y), std::round(p.Z)}; }

// Newell's normal: robust for any planar polygon, whatever its first corners.
Vec3 PolygonNormal(const std::vector<Vec3>& points, const std::vector<int>& corners) {
  Vec3 n;
  for (size_t i = 0; i < corners.size(); ++i) {
    Vec3 a = points[corners[i]];
    Vec3 b = points[corners[(i + 1) % corners.size()]];
    n = n + Vec3{(a.Y - b.Y) * (a.Z + b.Z), (a.Z - b.Z) * (a.X + b.X), (a.X - b.X) * (a.Y + b.Y)};
  }
  // Newell's sum is anticlockwise-positive; the renderer's normal of a
  // clockwise face is its opposite.
  return Unit(n * -1);
}

}  // namespace

std::vector<SectionPoint> Ellipse(int corners, double radiusU, double radiusV,
                                  double startDegrees) {
  std::vector<SectionPoint> section;
  for (int i = 0; i < corners; ++i) {
    double angle = (startDegrees + 360.0 * i / corners) * M_PI / 180;
    section.push_back({radiusU * std::cos(angle), radiusV * std::sin(angle)});
  }
  return section;
}

Solid Loft(const std::string& name, Axis axis, std::vector<SectionPoint> section,
           const std::vector<Station>& stations, const Painter& paint) {
  // Anticlockwise in (u, v) seen from the axis' far end.
  if (SignedArea(section) < 0) std::reverse(section.begin(), section.end());
  const int n = static_cast<int>(section.size());
  Solid solid;
  solid.Name = name;
  // ring[s][k]: the point of section corner k at station s (a tip repeats one point).
  std::vector<std::vector<int>> ring(stations.size());
  for (size_t s = 0; s < stations.size(); ++s) {
    const Station& st = stations[s];
    for (int k = 0; k < n; ++k) {
      if (st.Scale == 0 && k > 0) {
        ring[s].push_back(ring[s][0]);
        continue;
      }
      double u = st.U + st.Scale * section[k].U, v = st.V + st.Scale * section[k].V;
      ring[s].push_back(static_cast<int>(solid.Points.size()));
      solid.Points.push_back(Rounded(Place(axis, u, v, st.At)));
    }
  }
  auto add = [&](std::vector<int> corners, FaceInfo info) {
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    info.Outward = PolygonNormal(solid.Points, corners);
    solid.Faces.push_back({corners, paint(info)});
  };
  for (size_t s = 0; s + 1 < stations.size(); ++s)
    for (int k = 0; k < n; ++k) {
      int next = (k + 1) % n;
      add({ring[s][k], ring[s + 1][k], ring[s + 1][next], ring[s][next]},
          {FaceKind::Side, static_cast<int>(s), k, {}});
    }
  // The start cap faces back along the axis, the end cap forward.
  if (stations.front().Scale > 0) add(ring.front(), {FaceKind::StartCap, 0, 0, {}});
  if (stations.back().Scale > 0) {
    std::vector<int> end(ring.back().rbegin(), ring.back().rend());
    add(end, {FaceKind::EndCap, 0, 0, {}});
  }
  return solid;
}
