// Convex solids made by sweeping one convex cross-section along an axis,
// scaled and shifted at each station: hulls, pods, turrets, wings, barrels.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/shipgen/model.h"

// The sweep axis. The section is drawn in the plane across it, in (u, v)
// coordinates chosen so that u x v points along the axis: for X, (u, v) =
// (y, z); for Y, (z, x); for Z, (x, y).
enum class Axis { X, Y, Z };

struct SectionPoint {
  double U = 0, V = 0;
};

// One place along the axis: the section scaled by `Scale` (0 makes a single
// tip point) about the centre (`U`, `V`).
struct Station {
  double At = 0;
  double Scale = 1;
  double U = 0, V = 0;
};

// What a face is, for choosing its colour: a side face of band `Band` (between
// stations Band and Band + 1) along section edge `Edge`, or one of the two
// end caps. `Outward` is the unit normal pointing out of the solid.
enum class FaceKind { Side, StartCap, EndCap };
struct FaceInfo {
  FaceKind Kind = FaceKind::Side;
  int Band = 0;
  int Edge = 0;
  Vec3 Outward;
};
using Painter = std::function<Rgb(const FaceInfo&)>;

// Sweeps the convex `section` (at least three corners, in either order)
// through `stations`, listed by increasing `At`. Points are rounded to whole
// numbers. The result is convex when the section's size along the axis
// swells and shrinks no faster than linearly; the model checks confirm it.
Solid Loft(const std::string& name, Axis axis, std::vector<SectionPoint> section,
           const std::vector<Station>& stations, const Painter& paint);

// A regular polygon of `corners` corners with radius `radiusU` across u and
// `radiusV` across v, its first corner at angle `startDegrees` from +u.
std::vector<SectionPoint> Ellipse(int corners, double radiusU, double radiusV, double startDegrees);
