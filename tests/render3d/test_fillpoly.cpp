// The scan-line filler: which pixels a face covers (top row out, bottom row in,
// right crossing out), clipping at the surface's edges, either winding, and
// corners so far off or surfaces so tall that fixed tables or 32-bit steps
// would fail.
#include <gtest/gtest.h>

#include <climits>

#include "model_builder.h"
#include "render3d/DRAWPOLY.h"

namespace {

using model_builder::BlankSurface;
using model_builder::Block;
using model_builder::Painted;
using model_builder::PixelAt;
using model_builder::ScreenFace;

const tagRGBQUAD kWhite{255, 255, 255, 0};

// The halftone index DrawPolygon paints white in.
BYTE WhiteIndex(const MEM_DC& dc) {
  return BYTE(GetNearestPaletteIndex(dc.GetPalette(), RGB(255, 255, 255)));
}

// Fills the face given by its screen corners on a fresh surface and returns
// the pixels it changed, after checking they all hold the face's index.
std::set<std::pair<int, int>> Filled(const std::vector<std::array<int, 2>>& screen, int width = 500,
                                     int height = 500) {
  BlankSurface dc(width, height);
  std::vector<VERTEX> storage;
  std::vector<VERTEX*> corners;
  POLYGON poly = ScreenFace(storage, corners, screen);
  EXPECT_EQ(DrawPolygon(&dc, &poly, kWhite), 0);
  std::set<std::pair<int, int>> painted = Painted(dc, 0);
  for (auto [x, y] : painted) EXPECT_EQ(PixelAt(dc, x, y), WhiteIndex(dc)) << x << "," << y;
  return painted;
}

TEST(DrawPolygon, TriangleLeavesOutTheTopRowAndTheRightCrossing) {
  std::set<std::pair<int, int>> expected;
  for (int y = 11; y <= 19; ++y)
    for (int x = 10; x <= 10 + (19 - y); ++x) expected.insert({x, y});
  ASSERT_EQ(expected.size(), 45u);
  EXPECT_EQ(Filled({{10, 10}, {20, 10}, {10, 20}}), expected);
}

TEST(DrawPolygon, EitherWindingCoversTheSamePixels) {
  const std::vector<std::array<int, 2>> face = {{30, 7}, {90, 40}, {70, 95}, {12, 60}};
  std::vector<std::array<int, 2>> reversed(face.rbegin(), face.rend());
  std::set<std::pair<int, int>> painted = Filled(face);
  EXPECT_GT(painted.size(), 2000u);
  EXPECT_EQ(Filled(reversed), painted);
}

TEST(DrawPolygon, ClipsAtTheLeftEdge) {
  EXPECT_EQ(Filled({{-5, 0}, {5, 0}, {5, 10}, {-5, 10}}), Block(0, 4, 1, 10));
}

TEST(DrawPolygon, ClipsAtTheRightEdgeAndNeverPaintsTheLastColumn) {
  EXPECT_EQ(Filled({{490, 0}, {510, 0}, {510, 3}, {490, 3}}), Block(490, 498, 1, 3));
}

TEST(DrawPolygon, SpansOfEveryLengthAroundEightPixels) {
  // Widths 0 to 19 in consecutive rows: the eight-pixel groups and the rest.
  BlankSurface dc(40, 30);
  std::vector<VERTEX> storage;
  std::vector<VERTEX*> corners;
  POLYGON poly = ScreenFace(storage, corners, {{3, 0}, {3, 20}, {23, 20}});
  DrawPolygon(&dc, &poly, kWhite);
  for (int y = 1; y <= 20; ++y)
    for (int x = 0; x < 40; ++x)
      EXPECT_EQ(PixelAt(dc, x, y) != 0, x >= 3 && x < 3 + y) << x << "," << y;
}

TEST(DrawPolygon, FacesWithNoAreaDrawNothing) {
  EXPECT_TRUE(Filled({{10, 10}, {200, 10}, {300, 10}}).empty());   // one row
  EXPECT_TRUE(Filled({{10, 10}, {10, 90}}).empty());               // two corners
  EXPECT_TRUE(Filled({{10, 600}, {90, 700}, {50, 900}}).empty());  // below the surface
  EXPECT_TRUE(Filled({}).empty());
}

// Corners a billion pixels away, or at the ends of the integer range: the
// surface is covered as the face says, every column but the last, and the
// walk visits only the surface's rows.
TEST(DrawPolygon, FarOffCornersAreClippedWithoutOverflow) {
  const int far = 1000000000;
  EXPECT_EQ(Filled({{-far, -far}, {far, -far}, {far, far}, {-far, far}}, 50, 40),
            Block(0, 48, 0, 39));
  EXPECT_EQ(Filled({{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}},
                   50, 40),
            Block(0, 48, 0, 39));
  // A sliver from far above: only the rows that reach the surface.
  std::set<std::pair<int, int>> sliver = Filled({{20, -far}, {30, -far}, {30, 5}, {20, 5}}, 50, 40);
  EXPECT_EQ(sliver, Block(20, 29, 0, 5));
}

TEST(DrawPolygon, SurfacesTallerThan800Rows) {
  EXPECT_EQ(Filled({{0, -1}, {4, -1}, {4, 1199}, {0, 1199}}, 8, 1200), Block(0, 3, 0, 1199));
  // A shorter surface afterwards is unharmed by the taller tables.
  EXPECT_EQ(Filled({{-5, 0}, {5, 0}, {5, 10}, {-5, 10}}), Block(0, 4, 1, 10));
}

TEST(DrawPolygon, ALaterCrossingReplacesTheSecond) {
  // A concave outline (not a shape the game draws): in row 5 the edges cross
  // at 10, 40, 30 and 15 in edge order, and the row spans 10 up to 15.
  std::set<std::pair<int, int>> painted = Filled({{10, 0}, {40, 0}, {40, 10}, {20, 0}, {10, 10}});
  std::set<std::pair<int, int>> row5;
  for (auto [x, y] : painted)
    if (y == 5) row5.insert({x, y});
  EXPECT_EQ(row5, Block(10, 14, 5, 5));
}

}  // namespace
