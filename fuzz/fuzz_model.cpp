// Model files of any content: LoadObject reads them without a message, keeps
// every count within its array and every corner inside the vertex array, and
// the object it returns can be transformed, projected and drawn (also with its
// raw coordinates as screen positions) and released without a leak.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "render3d/DRAWPOLY.h"
#include "render3d/LOADPOLY.h"
#include "render3d/MATH3D.h"

namespace {

// Sorting is quadratic in the faces by design; larger models are only loaded.
constexpr int kMostDrawnFaces = 1000;

void CheckSound(const OBJECT& obj, size_t fileSize) {
  if (obj.NumVertices < 0 || obj.NumPolygons < 0) fuzz_support::Fail("a negative count");
  if (size_t(obj.NumVertices) > fileSize || size_t(obj.NumPolygons) > fileSize)
    fuzz_support::Fail("a count larger than the file");
  if ((obj.Vertex == nullptr) != (obj.NumVertices == 0) ||
      (obj.Polygon == nullptr) != (obj.NumPolygons == 0))
    fuzz_support::Fail("an array that does not match its count");
  for (int p = 0; p < obj.NumPolygons; ++p) {
    const POLYGON& poly = obj.Polygon[p];
    if (poly.NumVertices < 0 || (poly.Vertex == nullptr) != (poly.NumVertices == 0))
      fuzz_support::Fail("a polygon whose corners do not match its count");
    for (int i = 0; i < poly.NumVertices; ++i)
      if (poly.Vertex[i] < obj.Vertex || poly.Vertex[i] >= obj.Vertex + obj.NumVertices)
        fuzz_support::Fail("a corner outside the vertex array");
  }
}

MEM_DC& Surface() {
  static MEM_DC* surface = new MEM_DC(500, 500);
  return *surface;
}

int32_t ClampToInt(float value) {
  if (std::isnan(value)) return 0;
  double d = value;
  return d <= INT_MIN ? INT_MIN : d >= INT_MAX ? INT_MAX : int32_t(d);
}

// The game's title transform at angles and a distance taken from the input,
// then every face once more through the filler with the object coordinates
// as screen positions. The surface's last column is never painted.
void Render(OBJECT& obj, const uint8_t* data, size_t size) {
  uint32_t seed = 0;
  for (size_t i = 0; i < size; i += 61) seed = seed * 31 + data[i];
  static const float kDistances[] = {1500, 600, 100, 0, -400};
  MATRIX mat;
  MEM_DC& dc = Surface();
  std::memset(dc.Surface, 0, size_t(dc.StorageWidth()) * dc.GetHeight());
  for (int pass = 0; pass < 2; ++pass, seed = seed * 1103515245u + 12345u) {
    mat.Identity(mat.MainMatrix.ElemPtr);
    mat.Scale(1, 1, 1);
    mat.Rotate(float(seed % 628) / 100, float(seed / 628 % 628) / 100, float(seed >> 24) / 40);
    mat.Translate(0, 0, kDistances[(seed >> 8) % 5]);
    mat.Transform(&obj);
    Project(&dc, &obj, 100);
    DrawObject(&dc, &obj);
  }
  for (int v = 0; v < obj.NumVertices; ++v) {
    obj.Vertex[v].xScreen = ClampToInt(obj.Vertex[v].xObject);
    obj.Vertex[v].yScreen = ClampToInt(obj.Vertex[v].yObject);
  }
  for (int p = 0; p < obj.NumPolygons; ++p) DrawPolygon(&dc, &obj.Polygon[p], obj.Polygon[p].Color);
  for (int y = 0; y < dc.GetHeight(); ++y)
    if (dc.Surface[y * dc.StorageWidth() + dc.GetWidth() - 1] != 0)
      fuzz_support::Fail("the last column was painted");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* path = fuzz_support::WriteInput(data, size);
  OBJECT* obj = LoadObject(path);
  if (fuzz_support::TakeMessageCount() != 0) fuzz_support::Fail("a message for a file that exists");
  if (!obj) fuzz_support::Fail("no object for a file that exists");
  CheckSound(*obj, size);
  if (obj->NumPolygons <= kMostDrawnFaces) Render(*obj, data, size);
  FreeObject(obj);
  return 0;
}
