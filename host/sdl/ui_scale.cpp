// The menu bar and dialogs scaled to the window's current size.
#include "host/sdl/ui_scale.h"

#include <algorithm>
#include <cmath>

namespace host::sdl {

namespace {

constexpr double kSteps = 16.0;  // scales are multiples of 1/16: few font rebuilds while resizing
// A window at exactly N times the view may measure a hair under it after the
// division; such a size still counts as N.
constexpr double kSlack = 1e-6;

}  // namespace

float UiScaleFor(int windowWidth, int windowHeight, int viewWidth, int viewHeight, int barHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || viewWidth <= 0 || viewHeight + barHeight <= 0) {
    return 1.0f;
  }
  double across = double(windowWidth) / double(viewWidth);
  double down = double(windowHeight) / double(viewHeight + barHeight);
  double scale = std::floor((std::min(across, down) + kSlack) * kSteps) / kSteps;
  return float(std::clamp(scale, double(kMinUiScale), double(kMaxUiScale)));
}

}  // namespace host::sdl
