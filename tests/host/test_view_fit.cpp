// The placement of the square game view inside the window's drawing area:
// square with bars, stretched, whole-number scales, and rectangles carried
// from the game's client area into the placed view.
#include <gtest/gtest.h>

#include "host/comforts/view_fit.h"

namespace host {

// Found by argument lookup, so they live beside the type.
static bool operator==(const ViewRect& a, const ViewRect& b) {
  return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
}

static void PrintTo(const ViewRect& r, std::ostream* out) {
  *out << "{" << r.X << ", " << r.Y << ", " << r.Width << " x " << r.Height << "}";
}

}  // namespace host

namespace {

using host::CarryRect;
using host::FittingScale;
using host::FitView;
using host::SharpSteps;
using host::SharpStepsFor;
using host::ViewFit;
using host::ViewRect;
using host::WholeScaleFor;

struct FitCase {
  const char* Name;
  int AreaWidth, AreaHeight;
  ViewFit Fit;
  bool Integer;
  ViewRect Expected;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.Name; }

constexpr ViewFit kAspect = ViewFit::Aspect;
constexpr ViewFit kStretch = ViewFit::Stretch;

// Areas are the drawing area below the menu bar, in output pixels.
const FitCase kCases[] = {
    {"square window, aspect", 1000, 1000, kAspect, false, {0, 0, 1000, 1000}},
    {"square window, integer", 1000, 1000, kAspect, true, {0, 0, 1000, 1000}},
    {"full HD, aspect: bars beside", 1920, 1050, kAspect, false, {435, 0, 1050, 1050}},
    {"full HD, integer: 2x with bars around", 1920, 1050, kAspect, true, {460, 25, 1000, 1000}},
    {"full HD, stretch fills", 1920, 1050, kStretch, false, {0, 0, 1920, 1050}},
    {"full HD, stretch with integer: whole scale per axis",
     1920,
     1050,
     kStretch,
     true,
     {210, 25, 1500, 1000}},
    {"tall window: bars above and below", 600, 900, kAspect, false, {0, 150, 600, 600}},
    {"tall window, integer: 1x centred", 600, 900, kAspect, true, {50, 200, 500, 500}},
    {"smaller than the view: scaled down", 300, 200, kAspect, false, {50, 0, 200, 200}},
    {"smaller than the view, integer: plain fit", 300, 200, kAspect, true, {50, 0, 200, 200}},
    {"narrower only, integer: plain fit", 499, 1200, kAspect, true, {0, 350, 499, 499}},
    {"smaller, stretch with integer: fills", 300, 200, kStretch, true, {0, 0, 300, 200}},
    {"odd sizes round to the nearest pixel", 777, 333, kAspect, false, {222, 0, 333, 333}},
    {"odd margin: the extra pixel goes right", 1001, 500, kAspect, false, {250, 0, 500, 500}},
    {"odd width, odd height", 641, 479, kAspect, false, {81, 0, 479, 479}},
    {"HiDPI 2x output of a 1280 x 800 screen", 2560, 1552, kAspect, false, {504, 0, 1552, 1552}},
    {"HiDPI 2x output, integer: 3x", 2560, 1552, kAspect, true, {530, 26, 1500, 1500}},
    {"4K, integer: 4x", 3840, 2100, kAspect, true, {920, 50, 2000, 2000}},
    {"one pixel", 1, 1, kAspect, false, {0, 0, 1, 1}},
    {"a sliver keeps one pixel", 1000, 1, kAspect, false, {499, 0, 1, 1}},
    {"no height: nothing", 800, 0, kAspect, false, {0, 0, 0, 0}},
    {"negative: nothing", -5, 600, kStretch, false, {0, 0, 0, 0}},
};

class FitViewTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitViewTable, PlacesTheView) {
  const FitCase& c = GetParam();
  ViewRect got = FitView(c.AreaWidth, c.AreaHeight, 500, 500, c.Fit, c.Integer);
  EXPECT_EQ(got, c.Expected);
  // Whatever the case, the view stays inside the area.
  if (got.Width > 0) {
    EXPECT_GE(got.X, 0);
    EXPECT_GE(got.Y, 0);
    EXPECT_LE(got.X + got.Width, c.AreaWidth);
    EXPECT_LE(got.Y + got.Height, c.AreaHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(Areas, FitViewTable, ::testing::ValuesIn(kCases));

// Across every area up to a size, the aspect fit is square, touches two
// opposite edges, and a whole scale is a multiple of the view.
TEST(FitView, AspectIsSquareAndTouchesTheAreaEverywhere) {
  for (int width = 1; width <= 1200; width += 7) {
    for (int height = 1; height <= 1200; height += 11) {
      ViewRect fit = FitView(width, height, 500, 500, kAspect, false);
      ASSERT_EQ(fit.Width, fit.Height) << width << " x " << height;
      ASSERT_TRUE(fit.Width == width || fit.Height == height) << width << " x " << height;
      ViewRect sharp = FitView(width, height, 500, 500, kAspect, true);
      if (width >= 500 && height >= 500) {
        ASSERT_EQ(sharp.Width % 500, 0) << width << " x " << height;
        ASSERT_EQ(sharp.Width, sharp.Height);
        ASSERT_TRUE(width - sharp.Width < 500 || height - sharp.Height < 500);
      }
    }
  }
}

TEST(FitView, NonSquareViewKeepsItsShape) {
  EXPECT_EQ(FitView(800, 800, 400, 200, kAspect, false), (ViewRect{0, 200, 800, 400}));
  EXPECT_EQ(FitView(1000, 1000, 400, 200, kAspect, true), (ViewRect{100, 300, 800, 400}));
}

TEST(CarryRect, TheWholeClientAreaBecomesThePlacedView) {
  ViewRect into{435, 0, 1050, 1050};
  EXPECT_EQ(CarryRect(0, 0, 1920, 1050, 1920, 1050, into), into);
  // The original's stretch: area and view are the same, nothing moves.
  ViewRect same{0, 0, 777, 333};
  EXPECT_EQ(CarryRect(10, 20, 300, 200, 777, 333, same), (ViewRect{10, 20, 290, 180}));
}

TEST(CarryRect, NeighboursStillMeetAndAStaleAreaScales) {
  ViewRect into{100, 0, 1000, 1000};
  ViewRect left = CarryRect(0, 0, 167, 500, 500, 500, into);
  ViewRect right = CarryRect(167, 0, 500, 500, 500, 500, into);
  EXPECT_EQ(left.X + left.Width, right.X);
  EXPECT_EQ(right.X + right.Width, 1100);
  // A frame drawn for the size the window had before a resize lands in the new place.
  EXPECT_EQ(CarryRect(0, 0, 500, 500, 500, 500, ViewRect{0, 0, 700, 700}),
            (ViewRect{0, 0, 700, 700}));
  EXPECT_EQ(CarryRect(0, 0, 10, 10, 0, 500, into), ViewRect{});
}

TEST(WholeScaleFor, LargestMultipleWithTheMenuBar) {
  EXPECT_EQ(WholeScaleFor(1000, 1040, 500, 500, 20), 2);
  EXPECT_EQ(WholeScaleFor(1000, 1039, 500, 500, 20), 1);
  EXPECT_EQ(WholeScaleFor(2560, 1600, 500, 500, 20), 3);
  EXPECT_EQ(WholeScaleFor(300, 300, 500, 500, 20), 1);
  EXPECT_EQ(WholeScaleFor(1000, 1000, 0, 500, 20), 1);
}

// The window's scale on a usable area, with the program's estimates of the
// menu bar (20 per unit of scale) and the window frame (40).
TEST(FittingScale, ARequestLargerThanTheScreenIsLowered) {
  struct Case {
    int Requested, UsableWidth, UsableHeight, Expected;
  };
  const Case cases[] = {
      {3, 1600, 1200, 2},                             // 1500 x 1560 would not fit
      {2, 1600, 1200, 2},                             // 1000 x 1080 fits
      {1, 1600, 1200, 1},       {0, 1600, 1200, 2},   // automatic: the largest that fits
      {3, 1920, 1080, 2},                             // 1000 + 40 + 40 just fits
      {3, 1920, 1050, 1},                             // below a panel it does not
      {4, 3840, 2160, 4},       {16, 3840, 2100, 3},  // 2000 + 80 + 40 is too high
      {0, 7680, 4320, 8},       {2, 1040, 1080, 2},   // exactly fits
      {2, 1040, 1079, 1},       {2, 999, 2000, 1},    // too narrow
      {3, 400, 300, 1},                        // smaller than the view at scale 1: 1 all the same
      {1, 400, 300, 1},         {0, 0, 0, 1},  // no usable area known
      {40, 100000, 100000, 16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FittingScale(c.Requested, 16, c.UsableWidth, c.UsableHeight, 500, 500, 20, 40),
              c.Expected)
        << "--scale " << c.Requested << " on " << c.UsableWidth << " x " << c.UsableHeight;
  }
}

// The sharp filter enlarges by whole numbers first and smooths only the rest.
TEST(SharpStepsFor, WholeScaleFirstThenTheFraction) {
  struct Case {
    int DestWidth, DestHeight;
    SharpSteps Expected;
  };
  const Case cases[] = {
      {1180, 1180, {2, 2, true}},   // full screen 1600 x 1200 below a menu bar: 2.36
      {1200, 1200, {2, 2, true}},   // 2.4
      {1000, 1000, {2, 2, false}},  // a whole scale needs no smoothing
      {1500, 1500, {3, 3, false}},
      {1499, 1499, {2, 2, true}},
      {2160, 2160, {4, 4, true}},  // 4K: 4.32
      {500, 500, {1, 1, false}},
      {730, 730, {2, 2, true}},  // 1.46: smoothed down from twice the size
      {501, 501, {2, 2, true}},
      {400, 400, {1, 1, true}},    // smaller than the view: only smoothed
      {1920, 1050, {3, 2, true}},  // stretched: per axis
      {1920, 700, {3, 2, true}},
      {1500, 1000, {3, 2, false}},
      {0, 500, {1, 1, false}},  // nothing shown
  };
  for (const Case& c : cases) {
    SharpSteps got = SharpStepsFor(500, 500, c.DestWidth, c.DestHeight);
    EXPECT_EQ(got.WholeX, c.Expected.WholeX) << c.DestWidth << " x " << c.DestHeight;
    EXPECT_EQ(got.WholeY, c.Expected.WholeY) << c.DestWidth << " x " << c.DestHeight;
    EXPECT_EQ(got.Smooth, c.Expected.Smooth) << c.DestWidth << " x " << c.DestHeight;
  }
}

}  // namespace
