// The art's lettering: a geometric stroke font whose letters are shapes for the
// painter, so text takes any size, weight and relief.
#pragma once

#include <string>

#include "tools/artgen/sprites_paint.h"

namespace sprites {

struct TextStyle {
  double Cap = 10;      // height of capitals, drawing units
  double Stroke = 2;    // pen width, drawing units
  double Tracking = 0;  // extra space between letters, drawing units
  double Slant = 0;     // x shift per unit of height above the baseline
};

// The lettering of `text` with the top-left of its first capital at (x, y).
// Characters the font lacks are left out (and reported by FontHas).
Shape TextShape(const std::string& text, double x, double y, const TextStyle& style);
double TextWidth(const std::string& text, const TextStyle& style);
bool FontHas(const std::string& text);

}  // namespace sprites
