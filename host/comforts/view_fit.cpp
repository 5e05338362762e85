// The placement of the game's view inside the window's drawing area.
#include "host/comforts/view_fit.h"

#include <algorithm>
#include <cstdint>

namespace host {

namespace {

ViewRect Centred(int areaWidth, int areaHeight, int width, int height) {
  return ViewRect{(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

// The largest view of the given shape that fits the area, rounded to the
// nearest pixel along the axis that does not touch the area's edges.
ViewRect AspectFit(int areaWidth, int areaHeight, int viewWidth, int viewHeight) {
  int64_t across = int64_t(areaWidth) * viewHeight;
  int64_t down = int64_t(areaHeight) * viewWidth;
  if (across <= down) {
    int height = int((across + viewWidth / 2) / viewWidth);
    return Centred(areaWidth, areaHeight, areaWidth, std::clamp(height, 1, areaHeight));
  }
  int width = int((down + viewHeight / 2) / viewHeight);
  return Centred(areaWidth, areaHeight, std::clamp(width, 1, areaWidth), areaHeight);
}

}  // namespace

ViewRect FitView(int areaWidth, int areaHeight, int viewWidth, int viewHeight, ViewFit fit,
                 bool integerScale) {
  if (areaWidth <= 0 || areaHeight <= 0 || viewWidth <= 0 || viewHeight <= 0) return ViewRect{};
  int scaleX = areaWidth / viewWidth;
  int scaleY = areaHeight / viewHeight;
  bool whole = integerScale && scaleX >= 1 && scaleY >= 1;
  if (fit == ViewFit::Stretch) {
    if (!whole) return ViewRect{0, 0, areaWidth, areaHeight};
    return Centred(areaWidth, areaHeight, viewWidth * scaleX, viewHeight * scaleY);
  }
  if (!whole) return AspectFit(areaWidth, areaHeight, viewWidth, viewHeight);
  int scale = std::min(scaleX, scaleY);
  return Centred(areaWidth, areaHeight, viewWidth * scale, viewHeight * scale);
}

ViewRect CarryRect(int left, int top, int right, int bottom, int fromWidth, int fromHeight,
                   const ViewRect& into) {
  if (fromWidth <= 0 || fromHeight <= 0) return ViewRect{};
  auto edgeX = [&](int x) { return into.X + int(int64_t(x) * into.Width / fromWidth); };
  auto edgeY = [&](int y) { return into.Y + int(int64_t(y) * into.Height / fromHeight); };
  int x = edgeX(left), y = edgeY(top);
  return ViewRect{x, y, edgeX(right) - x, edgeY(bottom) - y};
}

int WholeScaleFor(int width, int height, int viewWidth, int viewHeight, int barPerScale) {
  if (viewWidth <= 0 || viewHeight + barPerScale <= 0) return 1;
  return std::max(1, std::min(width / viewWidth, height / (viewHeight + barPerScale)));
}

int FittingScale(int requested, int maxScale, int usableWidth, int usableHeight, int viewWidth,
                 int viewHeight, int barPerScale, int frameHeight) {
  int wanted = requested > 0 ? std::min(requested, maxScale) : maxScale;
  int fits =
      WholeScaleFor(usableWidth, usableHeight - frameHeight, viewWidth, viewHeight, barPerScale);
  return std::max(1, std::min(wanted, fits));
}

SharpSteps SharpStepsFor(int srcWidth, int srcHeight, int destWidth, int destHeight) {
  SharpSteps steps;
  if (srcWidth <= 0 || srcHeight <= 0 || destWidth <= 0 || destHeight <= 0) return steps;
  auto whole = [](int src, int dest) {
    return dest > src && dest < 2 * src ? 2 : std::max(1, dest / src);
  };
  steps.WholeX = whole(srcWidth, destWidth);
  steps.WholeY = whole(srcHeight, destHeight);
  steps.Smooth = srcWidth * steps.WholeX != destWidth || srcHeight * steps.WholeY != destHeight;
  return steps;
}

}  // namespace host
