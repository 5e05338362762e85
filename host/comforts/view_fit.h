// Where the game's square view goes inside the window's drawing area: kept
// square with bars beside it, stretched over the whole area, or held to
// whole-number scales for sharp pixels, and how its pixels are scaled there.
// Pure arithmetic, no window needed.
#pragma once

namespace host {

enum class ViewFit { Aspect, Stretch };

// How the view's pixels become the window's at a size that is no whole
// multiple: Sharp scales by the largest whole number with nearest neighbour
// and smooths only the rest; Nearest takes the pixel under each centre.
enum class ViewFilter { Sharp, Nearest };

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

// The window scale to open at: `requested` (0: as large as fits, up to
// maxScale), lowered to the largest at which the view, its menu bar of
// barPerScale * s pixels and a window frame of frameHeight pixels fit a usable
// area of usableWidth x usableHeight; never below 1.
int FittingScale(int requested, int maxScale, int usableWidth, int usableHeight, int viewWidth,
                 int viewHeight, int barPerScale, int frameHeight);

// The sharp filter's two steps for a picture of srcWidth x srcHeight shown at
// destWidth x destHeight: the whole scale per axis that the nearest-neighbour
// step enlarges it by, and whether a smoothing step must still bring that to
// the shown size. The whole scale is the largest that fits, but 2 between one
// and two times the picture, where smoothing down from twice the size keeps
// the edges sharper than smoothing up from the picture itself; 1 below that.
struct SharpSteps {
  int WholeX = 1;
  int WholeY = 1;
  bool Smooth = false;
};
SharpSteps SharpStepsFor(int srcWidth, int srcHeight, int destWidth, int destHeight);

}  // namespace host
