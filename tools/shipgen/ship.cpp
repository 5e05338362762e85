// The title screen's fighter, solid by solid, in the cannon sprite's colours.
#include "tools/shipgen/ship.h"

#include <cmath>

#include "tools/shipgen/loft.h"

namespace {

const Rgb kSilver = {200, 205, 215};
const Rgb kSteel = {120, 128, 150};
const Rgb kBarrel = {215, 222, 235};
const Rgb kBlue = {40, 90, 230};
const Rgb kRed = {235, 40, 30};
const Rgb kGlass = {70, 200, 255};
const Rgb kLamp = {255, 230, 60};
const Rgb kCoil = {40, 210, 255};
const Rgb kGlow = {255, 110, 30};

Painter Plain(Rgb color) {
  return [color](const FaceInfo&) { return color; };
}

// A broad hull like the cannon's: silver above, a blue skirt with red flashes
// below, a tapering nose and an engine glowing at the tail.
Solid Hull() {
  std::vector<SectionPoint> section = {{420, -40},  {300, 130},   {-300, 130},
                                       {-420, -40}, {-330, -110}, {330, -110}};
  auto paint = [](const FaceInfo& f) {
    if (f.Kind == FaceKind::StartCap) return kGlow;
    if (f.Kind == FaceKind::EndCap) return kRed;
    if (f.Outward.Y > 0.3) return kSilver;
    if (f.Outward.Y < -0.9) return kSteel;
    return f.Band == 0 ? kRed : kBlue;
  };
  return Loft("hull", Axis::Z, section,
              {{-650, 0.4, 0, 10}, {-400, 1}, {250, 1}, {700, 0.2, 0, -10}}, paint);
}

// The cannon's treads, as a pair of runners under the hull.
Solid RightTread() {
  std::vector<SectionPoint> section = {{75, 70}, {-75, 70}, {-75, -70}, {75, -70}};
  return Loft("right tread", Axis::Z, section, {{-550, 1, 270, -160}, {560, 0.6, 270, -160}},
              Plain(kSteel));
}

// A squat octagonal turret whose upper band is glazed at the front.
Solid Turret() {
  auto paint = [](const FaceInfo& f) {
    if (f.Kind == FaceKind::Side && f.Band == 1 && f.Outward.Z > 0.2) return kGlass;
    return kSilver;
  };
  return Loft("turret", Axis::Y, Ellipse(8, 280, 280, 22.5),
              {{110, 1, -50}, {220, 1, -50}, {330, 0.6, -50}}, paint);
}

Solid Barrel() {
  return Loft("barrel", Axis::Y, Ellipse(6, 42, 42, 0), {{290, 1, -50}, {510, 1, -50}},
              Plain(kBarrel));
}

Solid Coil() {
  return Loft("coil", Axis::Y, Ellipse(6, 58, 58, 0), {{390, 1, -50}, {420, 1, -50}}, Plain(kCoil));
}

// The muzzle block with the shot's cyan glow on top.
Solid Muzzle() {
  auto paint = [](const FaceInfo& f) { return f.Kind == FaceKind::EndCap ? kCoil : kSteel; };
  return Loft("muzzle", Axis::Y, Ellipse(6, 64, 64, 0), {{500, 1, -50}, {570, 1, -50}}, paint);
}

// A wing from the hull's shoulder, swept back and drooping towards the tip, with
// a red leading edge. It stays above the eye, which thus sees only its lit
// underside, and its tip comes no higher than the hull, so that the near tip
// never looms over the ship. It is built in two halves that meet in the pod,
// so that the painter's sort puts each half correctly before or behind it.
Solid RightWingHalf(bool outer) {
  std::vector<SectionPoint> section = {{0, 380}, {60, 130}, {60, -320}, {-50, -320}, {-50, 130}};
  auto paint = [](const FaceInfo& f) {
    if (f.Kind != FaceKind::Side) return kBlue;
    if (f.Outward.Z > 0.3) return kRed;
    return f.Outward.Y > 0.5 ? kSilver : kBlue;
  };
  const Station root = {250, 1, 110, 0}, middle = {740, 0.7, 75, -75}, tip = {1230, 0.4, 40, -150};
  if (outer) return Loft("right outer wing", Axis::X, section, {middle, tip}, paint);
  return Loft("right inner wing", Axis::X, section, {root, middle}, paint);
}

// A pod halfway along the wing: blue, with a yellow lamp in its nose and a
// glowing tail.
Solid RightPod() {
  auto paint = [](const FaceInfo& f) {
    if (f.Kind == FaceKind::EndCap) return kLamp;
    if (f.Kind == FaceKind::StartCap) return kGlow;
    return kBlue;
  };
  return Loft("right pod", Axis::Z, Ellipse(6, 100, 95, 0),
              {{-450, 0.8, 740, 75}, {250, 0.55, 740, 75}}, paint);
}

}  // namespace

Model BuildShip() {
  Model ship;
  Solid tread = RightTread(), pod = RightPod();
  Solid inner = RightWingHalf(false), outer = RightWingHalf(true);
  ship.Solids = {Hull(),
                 tread,
                 MirrorX(tread, "left tread"),
                 Turret(),
                 Barrel(),
                 Coil(),
                 Muzzle(),
                 inner,
                 outer,
                 pod,
                 MirrorX(inner, "left inner wing"),
                 MirrorX(outer, "left outer wing"),
                 MirrorX(pod, "left pod")};
  // Turned about its middle; the eye stays level with the hull's waist.
  Bounds b = ModelBounds(ship);
  Move(ship, {-std::round((b.Min.X + b.Max.X) / 2), 0, -std::round((b.Min.Z + b.Max.Z) / 2)});
  return ship;
}
