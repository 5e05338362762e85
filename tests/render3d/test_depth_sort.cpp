// The depth sort against the bubble sort it replaced (depth_sort_reference.h):
// on random models (equal depths, corners that are not numbers or are huge,
// faces without corners, none, one or two faces) every face must end in the
// same place with the same Distance, so the title ship's pictures stay the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "fixtures/depth_sort_reference.h"
#include "render3d/DRAWPOLY.h"

namespace {

// ---- Random models ----------------------------------------------------------------

// Vertices and corner lists shared by two copies of the faces, one per sort.
struct RandomModel {
  std::vector<VERTEX> Vertices;
  std::vector<std::vector<VERTEX*>> Corners;
  std::vector<POLYGON> Faces;
};

float RandomDepth(std::mt19937& random) {
  static const float kSpecial[] = {std::numeric_limits<float>::quiet_NaN(),
                                   std::numeric_limits<float>::infinity(),
                                   -std::numeric_limits<float>::infinity(),
                                   3e38f,
                                   -3e38f,
                                   1073741824.0f,
                                   -0.0f,
                                   0.5f,
                                   -1.5f};
  switch (random() % 4) {
    case 0:  // few values, so that many faces share a depth
      return float(random() % 5) * 100 + 1000;
    case 1:
      return kSpecial[random() % (sizeof kSpecial / sizeof kSpecial[0])];
    default:
      return std::uniform_real_distribution<float>(-3000, 3000)(random);
  }
}

RandomModel MakeModel(std::mt19937& random, int faces) {
  RandomModel model;
  model.Vertices.resize(1 + random() % 60);
  for (VERTEX& v : model.Vertices) v.zWorld = RandomDepth(random);
  model.Corners.resize(size_t(faces));
  for (int f = 0; f < faces; ++f) {
    POLYGON poly{};
    int corners = int(random() % 6);  // 0: a face without corners
    for (int c = 0; c < corners; ++c)
      model.Corners[size_t(f)].push_back(&model.Vertices[random() % model.Vertices.size()]);
    poly.Vertex = corners ? model.Corners[size_t(f)].data() : nullptr;
    poly.NumVertices = corners;
    if (random() % 20 == 0) poly.NumVertices = -corners;  // a count the reader never gives
    poly.Color = RGBQUAD{BYTE(f), BYTE(f >> 8), BYTE(f >> 16), 0};  // tells the faces apart
    poly.Normal.Length = float(f);
    poly.Distance = int32_t(random());  // whatever an earlier frame left
    model.Faces.push_back(poly);
  }
  return model;
}

OBJECT Holding(std::vector<POLYGON>& faces) {
  OBJECT obj{};
  obj.Polygon = faces.empty() ? nullptr : faces.data();
  obj.NumPolygons = int32_t(faces.size());
  return obj;
}

// Every field of every face, bit for bit.
void ExpectSameFaces(const std::vector<POLYGON>& got, const std::vector<POLYGON>& want,
                     const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].Normal.Length, want[i].Normal.Length) << what << ", place " << i;
    EXPECT_EQ(got[i].Distance, want[i].Distance) << what << ", place " << i;
    EXPECT_EQ(std::memcmp(&got[i], &want[i], sizeof(POLYGON)), 0) << what << ", place " << i;
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(DepthSort, PutsEveryFaceWhereTheBubbleSortDoes) {
  std::mt19937 random(20240601);
  const int kSizes[] = {0, 1, 2, 3, 4, 7, 16, 64, 200};
  for (int round = 0; round < 300; ++round) {
    int faces = kSizes[round % (sizeof kSizes / sizeof kSizes[0])];
    RandomModel model = MakeModel(random, faces);
    std::vector<POLYGON> ours = model.Faces, reference = model.Faces;
    OBJECT a = Holding(ours), b = Holding(reference);
    SortPolygons(&a);
    depth_sort_reference::BubbleSort(&b);
    std::string what = "round " + std::to_string(round) + ", " + std::to_string(faces) + " faces";
    ExpectSameFaces(ours, reference, what);
    // A second call on the sorted faces, as the next frame makes.
    SortPolygons(&a);
    depth_sort_reference::BubbleSort(&b);
    ExpectSameFaces(ours, reference, what + ", again");
    if (HasFailure()) return;
  }
}

TEST(DepthSort, ALargeModelOfFewDepthsKeepsItsOrderWithinEachDepth) {
  std::mt19937 random(7);
  RandomModel model = MakeModel(random, 3000);
  for (VERTEX& v : model.Vertices) v.zWorld = float(random() % 3) * 10 + 500;
  std::vector<POLYGON> ours = model.Faces, reference = model.Faces;
  OBJECT a = Holding(ours), b = Holding(reference);
  SortPolygons(&a);
  depth_sort_reference::BubbleSort(&b);
  ExpectSameFaces(ours, reference, "3000 faces");
}

}  // namespace
