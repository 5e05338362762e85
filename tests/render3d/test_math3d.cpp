// The transform and the vector functions: the order in which scale, rotations
// and translation act on a point, the face normal's direction and the unit
// vectors Normalize makes, a zero vector included.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "render3d/MATH3D.h"

namespace {

constexpr float kHalfPi = 1.57079632679f;

struct Point {
  float X, Y, Z;
};

// The world position MATRIX::Transform gives one object point.
Point Transformed(MATRIX& mat, Point p) {
  VERTEX vertex{};
  vertex.xObject = p.X;
  vertex.yObject = p.Y;
  vertex.zObject = p.Z;
  OBJECT obj{};
  obj.Vertex = &vertex;
  obj.NumVertices = 1;
  mat.Transform(&obj);
  EXPECT_EQ(vertex.xObject, p.X);  // the object coordinates stay
  return Point{vertex.xWorld, vertex.yWorld, vertex.zWorld};
}

struct TransformCase {
  const char* Name;
  std::function<void(MATRIX&)> Build;  // after Identity(MainMatrix)
  Point In;
  Point Out;
};

void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.Name; }

class Transforms : public ::testing::TestWithParam<TransformCase> {};

TEST_P(Transforms, TakeThePointWhereExpected) {
  const TransformCase& c = GetParam();
  MATRIX mat;
  mat.Scale(7, 7, 7);  // whatever came before is gone after Identity
  mat.Identity(mat.MainMatrix.ElemPtr);
  c.Build(mat);
  Point out = Transformed(mat, c.In);
  EXPECT_NEAR(out.X, c.Out.X, 1e-5);
  EXPECT_NEAR(out.Y, c.Out.Y, 1e-5);
  EXPECT_NEAR(out.Z, c.Out.Z, 1e-4);
}

const TransformCase kTransforms[] = {
    {"IdentityKeepsThePoint", [](MATRIX&) {}, {3, -4, 5}, {3, -4, 5}},
    {"AboutXTakesYToZ", [](MATRIX& m) { m.Rotate(kHalfPi, 0, 0); }, {0, 1, 0}, {0, 0, 1}},
    {"AboutXTakesZToMinusY", [](MATRIX& m) { m.Rotate(kHalfPi, 0, 0); }, {0, 0, 1}, {0, -1, 0}},
    {"AboutYTakesXToMinusZ", [](MATRIX& m) { m.Rotate(0, kHalfPi, 0); }, {1, 0, 0}, {0, 0, -1}},
    {"AboutYTakesZToX", [](MATRIX& m) { m.Rotate(0, kHalfPi, 0); }, {0, 0, 1}, {1, 0, 0}},
    {"AboutZTakesXToY", [](MATRIX& m) { m.Rotate(0, 0, kHalfPi); }, {1, 0, 0}, {0, 1, 0}},
    {"AboutZTakesYToMinusX", [](MATRIX& m) { m.Rotate(0, 0, kHalfPi); }, {0, 1, 0}, {-1, 0, 0}},
    {"XTurnsFirstThenY", [](MATRIX& m) { m.Rotate(kHalfPi, kHalfPi, 0); }, {0, 1, 0}, {1, 0, 0}},
    {"TranslateMovesZOnly", [](MATRIX& m) { m.Translate(0, 0, 1500); }, {3, -4, 5}, {3, -4, 1505}},
    {"ScaleActsBeforeAnEarlierRotation",
     [](MATRIX& m) {
       m.Rotate(0, kHalfPi, 0);
       m.Scale(2, 1, 1);
     },
     {1, 0, 0},
     {0, 0, -2}},
    {"TranslateActsAfterTheRotation",
     [](MATRIX& m) {
       m.Rotate(0, kHalfPi, 0);
       m.Translate(5, 0, 0);
     },
     {1, 0, 0},
     {5, 0, -1}},
    {"TheTitleSequence",  // scale, x, y, z, then translation
     [](MATRIX& m) {
       m.Scale(2, 3, 4);
       m.Rotate(kHalfPi, 0, kHalfPi);
       m.Translate(10, 20, 30);
     },
     {1, 1, 1},
     {14, 22, 33}},  // (2,3,4) -> (2,-4,3) -> (4,2,3) -> moved
};

INSTANTIATE_TEST_SUITE_P(Matrix, Transforms, ::testing::ValuesIn(kTransforms),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Matrix, ConstructorStartsFromTheIdentityWithItsOwnPointers) {
  MATRIX mat;
  EXPECT_EQ(mat.MainMatrix.ElemPtr, &mat.MainMatrix.Element[0][0]);
  EXPECT_EQ(mat.UsageMatrix.ElemPtr, &mat.UsageMatrix.Element[0][0]);
  EXPECT_EQ(mat.TempMatrix.ElemPtr, &mat.TempMatrix.Element[0][0]);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(mat.MainMatrix.Element[r][c], r == c ? 1.0f : 0.0f);
}

TEST(Matrix, MultiplyPutsTheLeftOperandFirst) {
  MATRIX mat;
  float a[16], b[16], out[16];
  for (int i = 0; i < 16; ++i) {
    a[i] = float(i + 1);
    b[i] = float(i % 5 - 2);
  }
  mat.Multiply(out, a, b);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a[4 * i + k] * b[4 * k + j];
      EXPECT_EQ(out[4 * i + j], sum) << i << "," << j;
    }
}

TEST(Vectors, CrossProductIsRightHanded) {
  VECTOR x{1, 0, 0, 5}, y{0, 1, 0, 5};
  VECTOR z = CrossProduct(&x, &y);
  EXPECT_EQ(z.xComp, 0);
  EXPECT_EQ(z.yComp, 0);
  EXPECT_EQ(z.zComp, 1);
}

TEST(Vectors, NormalOfAClockwiseFacePointsAtTheViewer) {
  VERTEX v[3] = {};
  const float corners[3][3] = {{0, 1, 10}, {0, 0, 10}, {1, 0, 10}};
  VERTEX* ptrs[3];
  for (int i = 0; i < 3; ++i) {
    v[i].xWorld = corners[i][0];
    v[i].yWorld = corners[i][1];
    v[i].zWorld = corners[i][2];
    ptrs[i] = &v[i];
  }
  POLYGON poly{};
  poly.Vertex = ptrs;
  poly.NumVertices = 3;
  CalcPolyNormal(&poly);
  EXPECT_EQ(poly.Normal.xComp, 0);
  EXPECT_EQ(poly.Normal.yComp, 0);
  EXPECT_EQ(poly.Normal.zComp, -1);
}

TEST(Vectors, NormalizeRecordsTheLengthAndMakesAUnitVector) {
  VECTOR light{-1, 1, -3, 0};
  Normalize(&light);
  const float root = float(std::sqrt(11.0));
  EXPECT_FLOAT_EQ(light.Length, root);
  EXPECT_FLOAT_EQ(light.xComp, -1 / root);
  EXPECT_FLOAT_EQ(light.yComp, 1 / root);
  EXPECT_FLOAT_EQ(light.zComp, -3 / root);
}

TEST(Vectors, NormalizeLeavesAZeroVectorZero) {
  VECTOR zero{0, 0, 0, 42};
  Normalize(&zero);
  EXPECT_EQ(zero.Length, 0);
  EXPECT_EQ(zero.xComp, 0);
  EXPECT_EQ(zero.yComp, 0);
  EXPECT_EQ(zero.zComp, 0);
}

TEST(Vectors, DotProductIgnoresLength) {
  VECTOR a{1, 2, 3, 1}, b{4, -5, 6, 1}, c{4, -5, 6, 99};
  EXPECT_EQ(DotProduct(&a, &b), 12);
  EXPECT_EQ(DotProduct(&a, &c), DotProduct(&a, &b));
}

}  // namespace
