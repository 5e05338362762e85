// Where the game's square view goes inside the window's drawing area: kept
// square with bars beside it, stretched over the whole area, or held to
// whole-number scales for sharp pixels. Pure arithmetic, no window needed.
#pragma once

namespace host {

enum class ViewFit { Aspect, Stretch };

struct ViewRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

// The rectangle, inside an area of areaWidth x areaHeight pixels, that shows a
// view of viewWidth x viewHeight. Aspect keeps the view's shape, as large as
// fits, centred; Stretch fills the area. With integerScale the view's pixels
// become whole squares of pixels (Aspect: one scale for both axes; Stretch: the
// largest whole scale per axis), centred; an area smaller than the view in
// either direction gets the plain fit instead, since no whole scale fits it.
// An empty area or view gives an empty rectangle.
ViewRect FitView(int areaWidth, int areaHeight, int viewWidth, int viewHeight, ViewFit fit,
                 bool integerScale);

// The rectangle (left, top, right, bottom) given in an area of fromWidth x
// fromHeight, carried over into `into`: each edge scaled on its own, so that
// rectangles that meet in the area still meet. Empty when the area is empty.
ViewRect CarryRect(int left, int top, int right, int bottom, int fromWidth, int fromHeight,
                   const ViewRect& into);

// The largest whole scale s >= 1 at which a view of viewWidth x viewHeight plus
// a menu bar of barPerScale * s pixels fits into width x height (1 when none does).
int WholeScaleFor(int width, int height, int viewWidth, int viewHeight, int barPerScale);

}  // namespace host
