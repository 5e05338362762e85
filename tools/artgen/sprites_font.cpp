// The stroke font: each glyph is a few pen paths on a grid 10 units high to
// the baseline (lower case 7), drawn as round-capped strokes.
#include "tools/artgen/sprites_font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace sprites {

namespace {

// Builds text as a distance function that the painter can fill like its other shapes. TextShape
// looks up each character's glyph, AddGlyph flattens the path into straight segments in drawing
// units, and the returned function takes the distance to the nearest segment less half the pen
// width. TextWidth walks the same table with the same Gap, so the two must change together or
// measured and drawn text drift apart. Paths are parsed once, when the shape is built; later calls
// only read the stored segments.
constexpr double kPi = 3.14159265358979323846;

struct Glyph {
  double Width;
  const char* Path;  // M x,y (move), L x,y (line), A cx,cy,rx,ry,a0,a1 (arc, degrees, y down)
};

// clang-format off
const std::map<char, Glyph> kGlyphs = {
  {'A', {7, "M0,10 L3.5,0 L7,10 M1.3,6.6 L5.7,6.6"}},
  {'B', {6.3, "M0,10 L0,0 L3.5,0 A3.5,2.5,2.5,2.5,-90,90 L0,5 "
              "M0,5 L3.8,5 A3.8,7.5,2.5,2.5,-90,90 L0,10"}},
  {'C', {7, "A3.8,5,3.8,5,-42,-318"}},
  {'D', {7, "M0,0 L0,10 L2.4,10 A2.4,5,4.6,5,90,-90 L0,0"}},
  {'E', {5.8, "M5.8,0 L0,0 L0,10 L5.8,10 M0,5 L4.6,5"}},
  {'F', {5.6, "M5.6,0 L0,0 L0,10 M0,5 L4.6,5"}},
  {'G', {7.6, "A3.8,5,3.8,5,-42,-360 L4.2,5"}},
  {'H', {7, "M0,0 L0,10 M7,0 L7,10 M0,5 L7,5"}},
  {'I', {0, "M0,0 L0,10"}},
  {'J', {5, "M5,0 L5,7.5 A2.5,7.5,2.5,2.5,0,165"}},
  {'K', {6.3, "M0,0 L0,10 M6.3,0 L0,6.3 M2.3,4.2 L6.5,10"}},
  {'L', {5.5, "M0,0 L0,10 L5.5,10"}},
  {'M', {8.6, "M0,10 L0,0 L4.3,7.2 L8.6,0 L8.6,10"}},
  {'N', {7, "M0,10 L0,0 L7,10 L7,0"}},
  {'O', {8.4, "A4.2,5,4.2,5,0,360"}},
  {'P', {6.2, "M0,10 L0,0 L3.4,0 A3.4,2.8,2.8,2.8,-90,90 L0,5.6"}},
  {'Q', {8.4, "A4.2,5,4.2,5,0,360 M5.2,7.2 L8.4,10.4"}},
  {'R', {6.4, "M0,10 L0,0 L3.4,0 A3.4,2.8,2.8,2.8,-90,90 L0,5.6 M3.2,5.6 L6.4,10"}},
  {'S', {6, "A3,2.6,3,2.6,-25,-270 A3,7.5,3,2.5,-90,155"}},
  {'T', {7, "M0,0 L7,0 M3.5,0 L3.5,10"}},
  {'U', {7, "M0,0 L0,6.5 A3.5,6.5,3.5,3.5,180,0 L7,0"}},
  {'V', {7.2, "M0,0 L3.6,10 L7.2,0"}},
  {'W', {10, "M0,0 L2.5,10 L5,1.8 L7.5,10 L10,0"}},
  {'X', {7, "M0,0 L7,10 M7,0 L0,10"}},
  {'Y', {7, "M0,0 L3.5,5.2 L7,0 M3.5,5.2 L3.5,10"}},
  {'Z', {6.8, "M0,0 L6.8,0 L0,10 L6.8,10"}},
  {'a', {6.6, "A3.3,6.5,3.3,3.5,0,360 M6.6,3 L6.6,10"}},
  {'b', {6.6, "M0,0 L0,10 M6.6,6.5 A3.3,6.5,3.3,3.5,0,360"}},
  {'c', {6.4, "A3.3,6.5,3.3,3.5,-48,-312"}},
  {'d', {6.6, "A3.3,6.5,3.3,3.5,0,360 M6.6,0 L6.6,10"}},
  {'e', {6.6, "M0.2,6.5 L6.6,6.5 A3.3,6.5,3.3,3.5,0,-312"}},
  {'f', {4.2, "M1.4,10 L1.4,2.4 A3.6,2.4,2.2,2.1,180,280 M0,3.4 L4,3.4"}},
  {'g', {6.6, "A3.3,6.5,3.3,3.5,0,360 M6.6,3 L6.6,10.6 A3.3,10.6,3.3,2.6,0,155"}},
  {'h', {6.6, "M0,0 L0,10 M0,6.4 A3.3,6.4,3.3,3.4,-180,0 L6.6,10"}},
  {'i', {0, "M0,3.4 L0,10 M0,0.7 L0,0.7"}},
  {'j', {2.2, "M2.2,3.4 L2.2,11 A0.2,11,2,2,0,160 M2.2,0.7 L2.2,0.7"}},
  {'k', {5.8, "M0,0 L0,10 M5.6,3.2 L0,7.6 M2,6 L6,10"}},
  {'l', {0, "M0,0 L0,10"}},
  {'m', {10, "M0,3.2 L0,10 M0,5.6 A2.5,5.6,2.5,2.5,-180,0 L5,10 "
             "M5,5.6 A7.5,5.6,2.5,2.5,-180,0 L10,10"}},
  {'n', {6.6, "M0,3.2 L0,10 M0,6.4 A3.3,6.4,3.3,3.4,-180,0 L6.6,10"}},
  {'o', {7, "A3.5,6.5,3.5,3.5,0,360"}},
  {'p', {6.6, "M0,3.2 L0,13.4 M6.6,6.5 A3.3,6.5,3.3,3.5,0,360"}},
  {'q', {6.6, "A3.3,6.5,3.3,3.5,0,360 M6.6,3.2 L6.6,13.4"}},
  {'r', {4.4, "M0,3.2 L0,10 M0,6.6 A3.5,6.6,3.5,3.4,-180,-80"}},
  {'s', {5.4, "A2.7,4.8,2.7,1.7,-25,-270 A2.7,8.3,2.7,1.7,-90,155"}},
  {'t', {4, "M1.5,0.4 L1.5,8.4 A3.5,8.4,2,1.6,180,90 M0,3.4 L4,3.4"}},
  {'u', {6.6, "M0,3.2 L0,6.6 A3.3,6.6,3.3,3.4,180,0 M6.6,3.2 L6.6,10"}},
  {'v', {6.4, "M0,3.2 L3.2,10 L6.4,3.2"}},
  {'w', {9, "M0,3.2 L2.25,10 L4.5,4.4 L6.75,10 L9,3.2"}},
  {'x', {6, "M0,3.2 L6,10 M6,3.2 L0,10"}},
  {'y', {6.4, "M0,3.2 L3.2,10 M6.4,3.2 L2.2,13.4"}},
  {'z', {6, "M0,3.2 L6,3.2 L0,10 L6,10"}},
  {'0', {6, "A3,5,3,5,0,360"}},
  {'1', {4, "M0.6,1.8 L3.2,0 L3.2,10"}},
  {'2', {6, "A3,3,3,3,-165,30 L0,10 L6.2,10"}},
  {'3', {6, "A3,2.6,2.8,2.6,-160,90 A3,7.5,3,2.5,-90,160"}},
  {'4', {6.4, "M4.6,10 L4.6,0 L0,7 L6.4,7"}},
  {'5', {6, "M5.8,0 L1,0 L0.6,4.4 A3,6.8,3,3.2,-128,155"}},
  {'6', {6, "A3,6.8,3,3.2,0,360 M4.8,0 L0.3,5.8"}},
  {'7', {6, "M0,0 L6,0 L2,10"}},
  {'8', {6, "A3,2.5,2.6,2.5,0,360 A3,7.3,3,2.7,0,360"}},
  {'9', {6, "A3,3.2,3,3.2,0,360 M5.7,4.2 L1.2,10"}},
  {':', {0, "M0,4.2 L0,4.2 M0,9.5 L0,9.5"}},
  {'.', {0, "M0,9.5 L0,9.5"}},
  {',', {0.8, "M0.8,9.5 L0,11.5"}},
  {'-', {4, "M0,6 L4,6"}},
  {'\'', {0, "M0,0 L0,3"}},
  {'!', {0, "M0,0 L0,6.8 M0,9.5 L0,9.5"}},
  {' ', {3.2, ""}},
};
// clang-format on

struct Segment {
  double X0, Y0, X1, Y1;
};

struct Outline {
  std::vector<Segment> Segments;
  // The bounds start inside out, so the first point sets both ends and an empty path leaves MaxX
  // below MinX. They enclose the centre lines, not the inked edge.
  double MinX = 1e9, MinY = 1e9, MaxX = -1e9, MaxY = -1e9;
};

// Turns a glyph's path into segments, scaled by `unit`, slanted and moved.
void AddGlyph(Outline& out, const Glyph& glyph, double x, double y, double unit, double slant) {
  std::istringstream in(glyph.Path);
  std::string token;
  bool pen = false;
  double px = 0, py = 0;
  // The first point after a move only places the pen; later points draw from it. Slant vanishes on
  // the baseline at 10: with slant 0.2 a point at height 0 moves right by 2 grid units, and one at
  // 13 moves left by 0.6.
  auto to = [&](double gx, double gy) {
    double sx = x + (gx + slant * (10 - gy)) * unit, sy = y + gy * unit;
    if (pen) out.Segments.push_back({px, py, sx, sy});
    px = sx, py = sy, pen = true;
    out.MinX = std::min(out.MinX, sx), out.MaxX = std::max(out.MaxX, sx);
    out.MinY = std::min(out.MinY, sy), out.MaxY = std::max(out.MaxY, sy);
  };
  // Tokens end at white space, so a command's numbers may be separated by commas only, and a path
  // split over two literals needs a space at the seam.
  while (in >> token) {
    std::vector<double> v;
    std::istringstream args(token.substr(1));
    for (std::string n; std::getline(args, n, ',');) v.push_back(std::atof(n.c_str()));
    if (token[0] == 'M') {
      pen = false;
      to(v[0], v[1]);
    } else if (token[0] == 'L') {
      to(v[0], v[1]);
    } else if (token[0] == 'A') {
      // A step spans at most 8 degrees: a sweep of 90 gives ceil(11.25) = 12 steps of 7.5. An end
      // angle below the start angle runs the arc the other way round.
      int steps = std::max(2, static_cast<int>(std::ceil(std::abs(v[5] - v[4]) / 8)));
      for (int i = 0; i <= steps; ++i) {
        double a = (v[4] + (v[5] - v[4]) * i / steps) * kPi / 180;
        // An arc does not lift the pen: after a line its first point is joined on by a segment,
        // while at the start of a path it begins the stroke.
        to(v[0] + v[2] * std::cos(a), v[1] + v[3] * std::sin(a));
      }
    }
  }
}

double SegmentDistance(const Segment& s, double x, double y) {
  double dx = s.X1 - s.X0, dy = s.Y1 - s.Y0;
  double len2 = dx * dx + dy * dy;
  // A segment of no length would divide by zero; t = 0 makes it a point, which is how full stops
  // and the dots of i and j become round spots.
  double t = len2 > 0 ? Clamp01(((x - s.X0) * dx + (y - s.Y0) * dy) / len2) : 0;
  return std::hypot(x - s.X0 - dx * t, y - s.Y0 - dy * t);
}

// Distance between the centre lines of neighbouring letters. Half a stroke sticks out on either
// side, so adding Stroke leaves Cap * 0.16 + Tracking clear.
double Gap(const TextStyle& style) { return style.Cap * 0.16 + style.Stroke + style.Tracking; }

}  // namespace

bool FontHas(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return kGlyphs.count(c) > 0; });
}

double TextWidth(const std::string& text, const TextStyle& style) {
  double unit = style.Cap / 10, width = 0;
  for (char c : text) {
    auto it = kGlyphs.find(c);
    if (it != kGlyphs.end()) width += it->second.Width * unit + Gap(style);
  }
  // The loop adds a gap after the last letter too, so one is taken off, and the stroke's two outer
  // halves are added. "HI" in the default style gives 7 + 3.6 + 0 + 3.6 - 3.6 + 2 = 12.6. Slant is
  // not counted.
  return text.empty() ? 0 : width - Gap(style) + style.Stroke;
}

Shape TextShape(const std::string& text, double x, double y, const TextStyle& style) {
  auto glyphs = std::make_shared<std::vector<Outline>>();
  // Starting half a stroke in puts the left edge of the ink at x for a glyph that begins at 0.
  // Vertically it is the centre line that lies at y.
  double unit = style.Cap / 10, pen = x + style.Stroke / 2;
  for (char c : text) {
    auto it = kGlyphs.find(c);
    if (it == kGlyphs.end()) continue;
    Outline outline;
    AddGlyph(outline, it->second, pen, y, unit, style.Slant);
    // A space has no points and is not stored, but the pen still advances below.
    if (!outline.Segments.empty() || outline.MaxX >= outline.MinX) glyphs->push_back(outline);
    pen += it->second.Width * unit + Gap(style);
  }
  double radius = style.Stroke / 2;
  return [glyphs, radius](double px, double py) {
    double best = 1e9;
    for (const Outline& g : *glyphs) {
      double bx = std::max({g.MinX - px, 0.0, px - g.MaxX});
      double by = std::max({g.MinY - py, 0.0, py - g.MaxY});
      // The distance to the bounds is never more than the distance to a segment within them, so a
      // glyph that fails this test cannot improve the result.
      if (std::hypot(bx, by) >= best) continue;
      if (g.Segments.empty()) best = std::min(best, std::hypot(px - g.MinX, py - g.MinY));
      for (const Segment& s : g.Segments) best = std::min(best, SegmentDistance(s, px, py));
    }
    return best - radius;
  };
}

}  // namespace sprites
