// Projection, the facing test, the depth sort, the shading of the faces and
// the scan-line filler. Nothing is allocated per face or per tick.
#include "render3d/DRAWPOLY.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "render3d/MATH3D.h"

namespace {

constexpr int kCentre = 250;  // the middle of the 500 x 500 playfield
// Screen and depth values are held within these bounds, so that they convert
// to integers soundly and their differences fit the filler's arithmetic.
constexpr float kScreenLimit = 1073741824.0f;  // 2^30
constexpr float kDepthLimit = 1073741824.0f;

// Truncation towards zero of a value held within +-limit; NaN gives `otherwise`.
int32_t Truncate(float value, float limit, int32_t otherwise) {
  if (std::isnan(value)) return otherwise;
  if (value < -limit) return int32_t(-limit);
  if (value > limit) return int32_t(limit);
  return int32_t(value);
}

// The mean depth of a face, the running sum truncated after every corner.
int32_t Depth(const POLYGON& poly) {
  if (poly.NumVertices <= 0 || !poly.Vertex) return 0;
  int32_t distance = 0;
  for (int i = 0; i < poly.NumVertices; ++i)
    distance = Truncate(float(distance) + poly.Vertex[i]->zWorld, kDepthLimit, 0);
  return distance / poly.NumVertices;
}

// True when every corner lies at least kNearDistance in front of the eye.
bool BeyondNearDistance(const POLYGON& poly) {
  for (int i = 0; i < poly.NumVertices; ++i)
    if (!(poly.Vertex[i]->zWorld >= kNearDistance)) return false;
  return true;
}

// The light's share of a face whose unit normal is `normal`: its cosine, 0.2
// for a face turned away from the light, at most 1. False when there is none
// (a normal that is not a number).
bool Illumination(VECTOR* normal, float* illum) {
  LIGHT light{};
  light.Vector = VECTOR{-1.0f, 1.0f, -3.0f, 0.0f};
  Normalize(&light.Vector);
  float value = DotProduct(normal, &light.Vector);
  if (value < 0) value = 0.2f;  // a grazing face keeps its smaller value
  if (value > 1) value = 1;
  if (std::isnan(value)) return false;
  *illum = value;
  return true;
}

// ---- The depth sort's scratch -------------------------------------------------

// A face's place in the far-to-near order as one number: the depth, turned so
// that a larger depth sorts first, above the face's index, so that equal
// depths keep the order they had.
uint64_t SortKey(int32_t depth, size_t index) {
  const uint32_t nearness = uint32_t(depth) ^ 0x7FFFFFFFu;  // INT32_MAX gives 0, INT32_MIN ~0
  return uint64_t(nearness) << 32 | uint64_t(index);
}

// The keys and a copy of the faces; they grow with the largest model seen.
struct SortScratch {
  std::vector<uint64_t> Keys;
  std::vector<POLYGON> Faces;
};

SortScratch& Scratch(size_t count) {
  static thread_local SortScratch scratch;
  if (scratch.Keys.size() < count) {
    scratch.Keys.resize(count);
    scratch.Faces.resize(count);
  }
  return scratch;
}

// ---- The filler's row tables -------------------------------------------------

constexpr int32_t kUnset = -32000;  // no crossing recorded in this row yet

// The first and second crossing of the outline in every row. Between calls
// every entry is kUnset; the tables grow with the tallest surface seen.
struct RowTables {
  std::vector<int32_t> StartX;
  std::vector<int32_t> EndX;
  int64_t Top;  // the rows written since the tables were last clear
  int64_t Bottom;
};

RowTables& Tables(int rows) {
  static thread_local RowTables tables;
  if (tables.StartX.size() < size_t(rows)) {
    tables.StartX.resize(size_t(rows), kUnset);
    tables.EndX.resize(size_t(rows), kUnset);
  }
  tables.Top = rows;
  tables.Bottom = -1;
  return tables;
}

// Records the edge's crossings of the rows below its upper corner down to and
// including its lower corner, clamped to columns 0 .. width - 1. Only the
// rows of the surface are visited; 64-bit fixed point (8 fraction bits) keeps
// far-off corners exact.
void WalkEdge(const VERTEX& a, const VERTEX& b, int width, int height, RowTables& t) {
  int64_t x1 = a.xScreen, y1 = a.yScreen, x2 = b.xScreen, y2 = b.yScreen;
  if (y1 == y2) return;  // horizontal
  if (y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int64_t m = (x2 - x1) * 256 / (y2 - y1);
  const int64_t first = std::max<int64_t>(y1 + 1, 0);
  const int64_t last = std::min<int64_t>(y2, height - 1);
  if (first > last) return;
  int64_t x = x1 * 256 + m * (first - y1);  // as if stepped row by row from y1
  for (int64_t y = first; y <= last; ++y, x += m) {
    int64_t column = x >> 8;  // the floor of x / 256
    int32_t clamped = column < 0 ? 0 : column >= width ? width - 1 : int32_t(column);
    if (t.StartX[y] == kUnset)
      t.StartX[y] = clamped;
    else
      t.EndX[y] = clamped;
  }
  t.Top = std::min(t.Top, first);
  t.Bottom = std::max(t.Bottom, last);
}

// Writes n pixels: eight at a time as two 32-bit stores, then byte by byte.
void FillSpan(BYTE* pixel, int32_t n, BYTE index, uint32_t word) {
  for (int32_t group = n / 8; group > 0; --group, pixel += 8) {
    std::memcpy(pixel, &word, 4);
    std::memcpy(pixel + 4, &word, 4);
  }
  for (int32_t rest = n % 8; rest > 0; --rest) *pixel++ = index;
}

// Fills the rows the edges reached and leaves the tables clear again.
void FillRows(MEM_DC* Mem, RowTables& t, BYTE index) {
  const uint32_t word = index * 0x01010101u;
  const int64_t pitch = Mem->StorageWidth();
  for (int64_t y = t.Top; y <= t.Bottom; ++y) {
    int32_t start = t.StartX[y], end = t.EndX[y];
    t.StartX[y] = t.EndX[y] = kUnset;
    if (start == kUnset) continue;
    if (end == kUnset) end = start;
    if (end < start) std::swap(start, end);
    FillSpan(Mem->Surface + y * pitch + start, end - start, index, word);
  }
}

}  // namespace

void Project(MEM_DC* Mem, OBJECT* obj, int Dist) {
  (void)Mem;  // the centre is the playfield's, whatever the surface
  if (!obj || !obj->Vertex) return;
  for (int v = 0; v < obj->NumVertices; ++v) {
    VERTEX& vertex = obj->Vertex[v];
    if (!(vertex.zWorld > 0)) {  // at or behind the eye: no projection
      vertex.xScreen = vertex.yScreen = kCentre;
      continue;
    }
    float val = float(Dist) / vertex.zWorld;
    vertex.xScreen = Truncate(vertex.xWorld * val + kCentre, kScreenLimit, kCentre);
    vertex.yScreen = Truncate(vertex.yWorld * val + kCentre, kScreenLimit, kCentre);
  }
}

void SortPolygons(OBJECT* obj) {
  if (!obj || !obj->Polygon || obj->NumPolygons < 2) return;
  POLYGON* polys = obj->Polygon;
  const size_t count = size_t(obj->NumPolygons);
  SortScratch& scratch = Scratch(count);
  for (size_t i = 0; i < count; ++i) {
    polys[i].Distance = Depth(polys[i]);
    scratch.Keys[i] = SortKey(polys[i].Distance, i);
  }
  // Keys are unique, so this order is the one a stable sort by depth gives.
  std::sort(scratch.Keys.begin(), scratch.Keys.begin() + std::ptrdiff_t(count));
  std::copy(polys, polys + count, scratch.Faces.begin());
  for (size_t i = 0; i < count; ++i) polys[i] = scratch.Faces[scratch.Keys[i] & 0xFFFFFFFFu];
}

int BackfaceCull(POLYGON* Poly) {
  if (Poly->NumVertices < 3 || !Poly->Vertex) return 0;
  const VERTEX& a = *Poly->Vertex[0];
  const VERTEX& b = *Poly->Vertex[1];
  const VERTEX& c = *Poly->Vertex[2];
  // V2 . (V1 x V0): negative exactly when the corners run clockwise on screen.
  float d = (a.zWorld * b.yWorld - a.yWorld * b.zWorld) * c.xWorld +
            (a.xWorld * b.zWorld - a.zWorld * b.xWorld) * c.yWorld +
            (a.yWorld * b.xWorld - a.xWorld * b.yWorld) * c.zWorld;
  return d >= 0 ? 1 : 0;
}

void DrawObject(MEM_DC* Mem, OBJECT* obj) {
  if (!Mem || !obj || !obj->Polygon) return;
  SortPolygons(obj);
  for (int i = 0; i < obj->NumPolygons; ++i) {
    POLYGON* poly = &obj->Polygon[i];
    if (poly->NumVertices < 3 || !poly->Vertex || !BeyondNearDistance(*poly)) continue;
    if (BackfaceCull(poly)) continue;
    CalcPolyNormal(poly);
    Normalize(&poly->Normal);
    if (!(poly->Normal.Length > 0) || std::isinf(poly->Normal.Length)) continue;
    float illum;
    if (!Illumination(&poly->Normal, &illum)) continue;
    tagRGBQUAD shaded{};
    shaded.rgbRed = BYTE(int(poly->Color.rgbRed * illum));
    shaded.rgbGreen = BYTE(int(poly->Color.rgbGreen * illum));
    shaded.rgbBlue = BYTE(int(poly->Color.rgbBlue * illum));
    DrawPolygon(Mem, poly, shaded);
  }
}

int DrawPolygon(MEM_DC* Mem, POLYGON* Poly, tagRGBQUAD Color) {
  if (!Mem || !Mem->Surface || !Poly || !Poly->Vertex || Poly->NumVertices <= 0) return 0;
  const int width = Mem->GetWidth(), height = Mem->GetHeight();
  if (width <= 0 || height <= 0) return 0;
  COLORREF rgb = RGB(Color.rgbRed, Color.rgbGreen, Color.rgbBlue);
  BYTE index = BYTE(GetNearestPaletteIndex(Mem->GetPalette(), rgb) & 0xFF);
  RowTables& tables = Tables(height);
  // Edges (last, 0), (0, 1), ..., (n - 2, n - 1).
  const int n = Poly->NumVertices;
  WalkEdge(*Poly->Vertex[n - 1], *Poly->Vertex[0], width, height, tables);
  for (int i = 0; i + 1 < n; ++i)
    WalkEdge(*Poly->Vertex[i], *Poly->Vertex[i + 1], width, height, tables);
  FillRows(Mem, tables, index);
  return 0;
}
