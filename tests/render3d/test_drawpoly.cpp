// Projection, the facing test, the depth sort and DrawObject's shading: where
// vertices land, which faces are skipped, the order of the faces, and the
// colour each face is drawn in; faces at or behind the eye, faces of fewer
// than three corners and faces without a normal are left out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "formats/halftone.h"
#include "model_builder.h"
#include "render3d/DRAWPOLY.h"
#include "render3d/MATH3D.h"

namespace {

using model_builder::BlankSurface;
using model_builder::Fill;
using model_builder::Model;
using model_builder::Painted;
using model_builder::PixelAt;

// ---- Project -------------------------------------------------------------------

struct ProjectCase {
  float X, Y, Z;
  int Dist;
  int ScreenX, ScreenY;
};

void PrintTo(const ProjectCase& c, std::ostream* os) {
  *os << "(" << c.X << ", " << c.Y << ", " << c.Z << ") at " << c.Dist;
}

class Projection : public ::testing::TestWithParam<ProjectCase> {};

TEST_P(Projection, PlacesTheVertex) {
  const ProjectCase& c = GetParam();
  Model model({{c.X, c.Y, c.Z}}, {});
  BlankSurface dc(40, 30);  // the centre stays (250, 250) whatever the surface
  Project(&dc, &model.Obj, c.Dist);
  EXPECT_EQ(model.Vertex(0).xScreen, c.ScreenX);
  EXPECT_EQ(model.Vertex(0).yScreen, c.ScreenY);
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kLimit = 1 << 30;

INSTANTIATE_TEST_SUITE_P(
    DrawPoly, Projection,
    ::testing::Values(ProjectCase{0, 0, 1, 100, 250, 250}, ProjectCase{0, 0, 1e6f, 100, 250, 250},
                      ProjectCase{100, -50, 1500, 100, 256, 246},
                      ProjectCase{-250.7f, 249.9f, 100, 100, 0, 499},  // -0.7 and 499.9
                      ProjectCase{-251.5f, 0, 100, 100, -1, 250},
                      // at or behind the eye: parked at the centre
                      ProjectCase{100, 100, 0, 100, 250, 250},
                      ProjectCase{100, 100, -0.0f, 100, 250, 250},
                      ProjectCase{100, 100, -50, 100, 250, 250},
                      ProjectCase{1, 1, std::numeric_limits<float>::quiet_NaN(), 100, 250, 250},
                      // enormous results are held within 2^30
                      ProjectCase{1, -1, 1e-30f, 100, kLimit, -kLimit},
                      ProjectCase{kInf, -kInf, 10, 100, kLimit, -kLimit}));

TEST(DrawPoly, EmptyObjectsAreAccepted) {
  BlankSurface dc(20, 20);
  OBJECT empty{};
  Project(&dc, &empty, 100);
  SortPolygons(&empty);
  DrawObject(&dc, &empty);
  Model noFaces({{0, 0, 10}}, {});
  DrawObject(&dc, &noFaces.Obj);
  EXPECT_TRUE(Painted(dc, 0).empty());
}

// ---- BackfaceCull -------------------------------------------------------------

struct CullCase {
  const char* Name;
  std::vector<std::array<float, 3>> Corners;
  int Result;
};

void PrintTo(const CullCase& c, std::ostream* os) { *os << c.Name; }

class Cull : public ::testing::TestWithParam<CullCase> {};

TEST_P(Cull, ReportsTheFacing) {
  const CullCase& c = GetParam();
  std::vector<int> face;
  for (size_t i = 0; i < c.Corners.size(); ++i) face.push_back(int(i));
  Model model(c.Corners, {face});
  EXPECT_EQ(BackfaceCull(&model.Polygon(0)), c.Result);
}

INSTANTIATE_TEST_SUITE_P(
    DrawPoly, Cull,
    ::testing::Values(
        CullCase{"ClockwiseIsDrawn", {{0, 1, 10}, {0, 0, 10}, {1, 0, 10}}, 0},
        CullCase{"AnticlockwiseIsSkipped", {{1, 0, 10}, {0, 0, 10}, {0, 1, 10}}, 1},
        CullCase{"TwoCornersAreDrawn", {{1, 0, 10}, {0, 0, 10}}, 0},
        CullCase{"EdgeOnIsSkipped", {{1, 0, 10}, {0, 0, 10}, {2, 0, 5}}, 1},
        CullCase{"OnlyTheFirstThreeCount", {{0, 1, 10}, {0, 0, 10}, {1, 0, 10}, {5, 5, -10}}, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- SortPolygons ---------------------------------------------------------------

// One triangle per entry, all corners at the depths given.
std::vector<std::array<float, 3>> Corners(const std::vector<std::array<float, 3>>& depths) {
  std::vector<std::array<float, 3>> out;
  for (const auto& d : depths)
    for (float z : d) out.push_back({0, 0, z});
  return out;
}

std::vector<std::vector<int>> Triangles(size_t count) {
  std::vector<std::vector<int>> out;
  for (int i = 0; i < int(count); ++i) out.push_back({3 * i, 3 * i + 1, 3 * i + 2});
  return out;
}

TEST(SortPolygons, TruncatesTheRunningSumAndKeepsEqualFacesInOrder) {
  for (bool nearFirst : {false, true}) {
    std::vector<std::array<float, 3>> depths = {{10.9f, 10.9f, 10.9f}, {10.1f, 10.1f, 10.1f}};
    if (nearFirst) std::swap(depths[0], depths[1]);
    Model model(Corners(depths), Triangles(2));
    SortPolygons(&model.Obj);
    EXPECT_EQ(model.Polygon(0).Distance, 10);
    EXPECT_EQ(model.Polygon(1).Distance, 10);
    EXPECT_EQ(model.Order(), (std::vector<int>{1, 2}));
  }
}

TEST(SortPolygons, DistanceIsTheTruncatedMean) {
  Model model(Corners({{100, 101, 103}, {-1.5f, -1.5f, -1.5f}}), Triangles(2));
  SortPolygons(&model.Obj);
  EXPECT_EQ(model.Polygon(0).Distance, 101);
  EXPECT_EQ(model.Polygon(1).Distance, -1);  // -1, -2 (-2.5), -3 (-3.5): -3 / 3
}

TEST(SortPolygons, FarthestFirstAndStableOnASecondCall) {
  std::vector<std::array<float, 3>> depths;
  for (int i = 0; i < 40; ++i) {
    float z = float((i * 37) % 23) * 3 + 50;  // repeats, in no order
    depths.push_back({z, z + 1, z + 2});
  }
  Model model(Corners(depths), Triangles(depths.size()));
  SortPolygons(&model.Obj);
  for (int i = 0; i + 1 < 40; ++i)
    EXPECT_GE(model.Polygon(i).Distance, model.Polygon(i + 1).Distance) << i;
  std::vector<int> order = model.Order();
  SortPolygons(&model.Obj);
  EXPECT_EQ(model.Order(), order);
}

TEST(SortPolygons, AFaceWithoutCornersHasDistanceZero) {
  Model model({{0, 0, -30}, {0, 0, -30}, {0, 0, -30}, {0, 0, 5}, {0, 0, 5}, {0, 0, 5}},
              {{0, 1, 2}, {}, {3, 4, 5}});
  SortPolygons(&model.Obj);
  EXPECT_EQ(model.Order(), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(model.Polygon(1).Distance, 0);
  EXPECT_EQ(model.Polygon(2).Distance, -30);
}

TEST(SortPolygons, FewerThanTwoFacesAreLeftAlone) {
  Model model(Corners({{10, 10, 10}}), Triangles(1));
  model.Polygon(0).Distance = 77;
  SortPolygons(&model.Obj);
  EXPECT_EQ(model.Polygon(0).Distance, 77);
}

// ---- DrawObject ------------------------------------------------------------------

struct Rgb {
  int R, G, B;
  bool operator==(const Rgb& o) const { return R == o.R && G == o.G && B == o.B; }
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.R << "," << c.G << "," << c.B << ")";
}

// A palette whose entry i is i in one channel and 0 in the others: the
// nearest entry to a colour is that colour's value in the channel.
HPALETTE RampPalette(int channel) {
  std::vector<BYTE> bytes(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
  auto* log = reinterpret_cast<LOGPALETTE*>(bytes.data());
  log->palVersion = 0x300;
  log->palNumEntries = 256;
  for (int i = 0; i < 256; ++i) {
    PALETTEENTRY& e = log->palPalEntry[i];
    e = PALETTEENTRY{};
    (channel == 0 ? e.peRed : channel == 1 ? e.peGreen : e.peBlue) = BYTE(i);
  }
  return CreatePalette(log);
}

// The colour DrawObject shades the model's faces in, read at pixel (x, y)
// channel by channel through the ramp palettes.
Rgb ShadedColour(Model& model, int x, int y) {
  BlankSurface dc(500, 500);
  HPALETTE halftone = dc.hPalette;
  int channels[3];
  for (int channel = 0; channel < 3; ++channel) {
    dc.hPalette = RampPalette(channel);
    Fill(dc, 0);
    DrawObject(&dc, &model.Obj);
    channels[channel] = PixelAt(dc, x, y);
    DeletePalette(dc.hPalette);
  }
  dc.hPalette = halftone;
  return Rgb{channels[0], channels[1], channels[2]};
}

// A triangle whose normal is `normal` (unit length), two units wide around
// the point `centre`, its corners clockwise as seen from the normal's side.
Model* FaceWithNormal(std::array<double, 3> n, std::array<double, 3> centre) {
  auto cross = [](std::array<double, 3> a, std::array<double, 3> b) {
    return std::array<double, 3>{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                 a[0] * b[1] - a[1] * b[0]};
  };
  std::array<double, 3> b = cross(n, {0, 1, 0});
  double length = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
  for (double& c : b) c /= length;
  std::array<double, 3> a = cross(b, n);  // a x b = n
  auto at = [&](std::array<double, 3> d, double s) {
    return std::array<float, 3>{float(centre[0] + s * d[0]), float(centre[1] + s * d[1]),
                                float(centre[2] + s * d[2])};
  };
  // V1 = centre, V0 = centre + a, V2 = centre + b: (V0 - V1) x (V2 - V1) = a x b.
  return new Model({at(a, 10), at(a, 0), at(b, 10)}, {{0, 1, 2}});
}

void Draw(Model& model, MEM_DC& dc) {
  Project(&dc, &model.Obj, 100);
  DrawObject(&dc, &model.Obj);
}

TEST(DrawObject, AFaceTowardsTheViewerIsLitByThreeOverRootEleven) {
  Model model({{0, 1, 10}, {0, 0, 10}, {1, 0, 10}}, {{0, 1, 2}});
  model.Polygon(0).Color = tagRGBQUAD{50, 100, 200, 0};
  BlankSurface dc(500, 500);
  Project(&dc, &model.Obj, 100);  // (250, 260), (250, 250), (260, 250)
  EXPECT_EQ(ShadedColour(model, 252, 252), (Rgb{180, 90, 45}));
  EXPECT_NEAR(model.Polygon(0).Normal.zComp, -1, 1e-6);
  EXPECT_EQ(model.Polygon(0).Normal.Length, 1);
}

TEST(DrawObject, AFaceTurnedFromTheLightGetsOneFifth) {
  // Normal (0.8, -0.6, 0): seen by the viewer, away from the light.
  Model model({{0, 10, 20}, {0, 10, 10}, {-7.5f, 0, 10}}, {{0, 1, 2}});
  model.Polygon(0).Color = tagRGBQUAD{50, 100, 200, 0};
  BlankSurface dc(500, 500);
  Project(&dc, &model.Obj, 100);  // (250, 300), (250, 350), (175, 250)
  EXPECT_EQ(ShadedColour(model, 240, 300), (Rgb{40, 20, 10}));
  EXPECT_NEAR(model.Polygon(0).Normal.xComp, 0.8, 1e-6);
}

TEST(DrawObject, AGrazingFaceIsDarkerThanOneTurnedAway) {
  // A unit normal whose cosine with the light is 0.1, facing the viewer.
  const double r = std::sqrt(11.0);
  std::array<double, 3> light = {-1 / r, 1 / r, -3 / r};
  std::array<double, 3> w = {light[1], -light[0], 0};  // across the light, in the x-y plane
  double wl = std::sqrt(w[0] * w[0] + w[1] * w[1]);
  std::array<double, 3> n;
  for (int i = 0; i < 3; ++i) n[i] = 0.1 * light[i] + std::sqrt(0.99) * w[i] / wl;
  std::unique_ptr<Model> model(FaceWithNormal(n, {0, 0, 20}));
  model->Polygon(0).Color = tagRGBQUAD{50, 100, 200, 0};
  BlankSurface dc(500, 500);
  Project(&dc, &model->Obj, 100);
  ASSERT_EQ(BackfaceCull(&model->Polygon(0)), 0);
  // A pixel inside the projected triangle: the mean of its corners.
  int x = 0, y = 0;
  for (int v = 0; v < 3; ++v) {
    x += model->Vertex(v).xScreen;
    y += model->Vertex(v).yScreen;
  }
  Rgb shaded = ShadedColour(*model, x / 3, y / 3);
  EXPECT_GE(shaded.R, 19);
  EXPECT_LE(shaded.R, 20);
  EXPECT_LE(shaded.G, 10);
  EXPECT_LE(shaded.B, 5);
}

TEST(DrawObject, OnTheHalftonePaletteTheNearestEntryIsWritten) {
  Model model({{0, 1, 10}, {0, 0, 10}, {1, 0, 10}}, {{0, 1, 2}});
  model.Polygon(0).Color = tagRGBQUAD{50, 100, 200, 0};
  BlankSurface dc(500, 500);
  Fill(dc, 3);
  Draw(model, dc);
  BYTE index = PixelAt(dc, 252, 252);
  auto distance = [](const PALETTEENTRY& e) {
    return (e.peRed - 180) * (e.peRed - 180) + (e.peGreen - 90) * (e.peGreen - 90) +
           (e.peBlue - 45) * (e.peBlue - 45);
  };
  int best = 1 << 30;
  for (int i = 0; i < 256; ++i) best = std::min(best, distance(HalftoneEntries()[i]));
  EXPECT_EQ(distance(HalftoneEntries()[index]), best);
}

TEST(DrawObject, SkipsAnAnticlockwiseFaceThatDrawPolygonFills) {
  Model model({{1, 0, 10}, {0, 0, 10}, {0, 1, 10}}, {{0, 1, 2}});
  model.Polygon(0).Color = tagRGBQUAD{255, 255, 255, 0};
  BlankSurface dc(500, 500);
  Draw(model, dc);
  EXPECT_TRUE(Painted(dc, 0).empty());
  DrawPolygon(&dc, &model.Polygon(0), model.Polygon(0).Color);
  EXPECT_EQ(Painted(dc, 0).size(), 45u);
}

TEST(DrawObject, TheNearerFaceIsPaintedLast) {
  // Two clockwise squares, one behind the other, listed near first.
  Model model({{-1, -1, 10},
               {1, -1, 10},
               {1, 1, 10},
               {-1, 1, 10},
               {-4, -4, 20},
               {4, -4, 20},
               {4, 4, 20},
               {-4, 4, 20}},
              {{0, 1, 2, 3}, {4, 5, 6, 7}});
  model.Polygon(0).Color = tagRGBQUAD{0, 0, 255, 0};  // red, near: 240..259
  model.Polygon(1).Color = tagRGBQUAD{255, 0, 0, 0};  // blue, far: 230..269
  BlankSurface dc(500, 500);
  Draw(model, dc);
  const int lit = int(255 * (3 / std::sqrt(11.0f)));  // 230
  BYTE red = BYTE(GetNearestPaletteIndex(dc.GetPalette(), RGB(lit, 0, 0)));
  BYTE blue = BYTE(GetNearestPaletteIndex(dc.GetPalette(), RGB(0, 0, lit)));
  ASSERT_NE(red, blue);
  EXPECT_EQ(PixelAt(dc, 250, 250), red);
  EXPECT_EQ(PixelAt(dc, 235, 250), blue);
  EXPECT_EQ(model.Polygon(0).Distance, 20);  // the far face now comes first
}

// ---- Faces DrawObject leaves out ------------------------------------------------------

// A face whose corners lie at the positions given, each of which the facing
// test lets through; its screen corners are set to a visible triangle
// whatever Project would make of them.
struct NearCase {
  const char* Name;
  std::vector<std::array<float, 3>> Corners;
  bool Drawn;
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.Name; }

class NearFaces : public ::testing::TestWithParam<NearCase> {};

TEST_P(NearFaces, AreDrawnOnlyBeyondTheNearDistance) {
  const NearCase& c = GetParam();
  Model model(c.Corners, {{0, 1, 2}});
  ASSERT_EQ(BackfaceCull(&model.Polygon(0)), 0);
  model.Polygon(0).Color = tagRGBQUAD{255, 255, 255, 0};
  model.SetScreen({{10, 20}, {10, 10}, {20, 10}});
  BlankSurface dc(100, 100);
  DrawObject(&dc, &model.Obj);
  EXPECT_EQ(Painted(dc, 0).size(), c.Drawn ? 45u : 0u);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    DrawObject, NearFaces,
    ::testing::Values(NearCase{"WellInFront", {{0, 10, 10}, {0, 0, 10}, {10, 0, 10}}, true},
                      NearCase{"AtTheNearDistance", {{0, 1, 1}, {0, 0, 1}, {1, 0, 1}}, true},
                      NearCase{
                          "OneCornerTooNear", {{0, 10, 10}, {0, 0, 0.999f}, {10, 0, 10}}, false},
                      NearCase{"StraddlingTheEye", {{10, 0, 10}, {0, 0, -10}, {0, 10, 10}}, false},
                      NearCase{"BehindTheEye", {{-10, 0, -10}, {0, 0, -10}, {0, -10, -10}}, false},
                      NearCase{"NotANumber", {{0, 10, 10}, {0, 0, kNaN}, {10, 0, 10}}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The title's distance keys can bring the ship through the eye: whatever
// Project makes of it, DrawObject ends at once and draws only the faces
// that lie wholly beyond the near distance.
TEST(DrawObject, AModelAroundTheEyeDrawsOnlyWhatLiesBeyond) {
  Model model({{-100, -100, -50},
               {100, -100, 50},
               {100, 100, 0.001f},
               {-100, 100, 200},
               {0, 1, 10},
               {0, 0, 10},
               {1, 0, 10}},
              {{0, 1, 2}, {1, 2, 3}, {0, 2, 3}, {3, 2, 1}, {2, 0, 3}, {4, 5, 6}});
  for (int p = 0; p < 6; ++p) model.Polygon(p).Color = tagRGBQUAD{255, 255, 255, 0};
  BlankSurface dc(500, 500);
  Draw(model, dc);
  EXPECT_EQ(Painted(dc, 0).size(), 45u);
}

TEST(DrawObject, FacesOfFewerThanThreeCornersAreSkipped) {
  Model model({{0, 1, 10}, {0, 0, 10}, {1, 0, 10}}, {{0, 1}, {2}, {}});
  for (int p = 0; p < 3; ++p) model.Polygon(p).Normal = VECTOR{7, 7, 7, 7};
  model.SetScreen({{10, 20}, {10, 10}, {20, 10}});
  BlankSurface dc(100, 100);
  DrawObject(&dc, &model.Obj);
  EXPECT_TRUE(Painted(dc, 0).empty());
  for (int p = 0; p < 3; ++p) EXPECT_EQ(model.Polygon(p).Normal.xComp, 7) << p;
}

TEST(DrawObject, AFaceWithoutANormalIsSkipped) {
  // Corners a millionth of a millionth apart, far away: the facing test
  // passes but the normal's length underflows to zero.
  Model model({{0, 1e-30f, 1e30f}, {0, 0, 1e30f}, {1e-30f, 0, 1e30f}}, {{0, 1, 2}});
  ASSERT_EQ(BackfaceCull(&model.Polygon(0)), 0);
  model.Polygon(0).Color = tagRGBQUAD{255, 255, 255, 0};
  model.SetScreen({{10, 20}, {10, 10}, {20, 10}});
  BlankSurface dc(100, 100);
  Fill(dc, 3);
  DrawObject(&dc, &model.Obj);
  EXPECT_TRUE(Painted(dc, 3).empty());
  EXPECT_EQ(model.Polygon(0).Normal.Length, 0);
  EXPECT_EQ(model.Polygon(0).Normal.zComp, 0);
}

}  // namespace
