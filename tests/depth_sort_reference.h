// The depth sort as the renderer first had it, kept as the reference its faster
// sort is checked against (tests/unit/test_depth_sort.cpp) and measured beside
// (bench/bench_big_ship.cpp): a bubble sort by decreasing depth that works out
// both faces' depths again at every comparison.
#pragma once

#include <cmath>
#include <cstdint>

#include "render3d/TYPES.h"

namespace depth_sort_reference {

inline int32_t Truncate(float value) {
  constexpr float kLimit = 1073741824.0f;  // 2^30
  if (std::isnan(value)) return 0;
  if (value < -kLimit) return int32_t(-kLimit);
  if (value > kLimit) return int32_t(kLimit);
  return int32_t(value);
}

// The mean corner depth, the running sum truncated after every corner.
inline int32_t Depth(const POLYGON& poly) {
  if (poly.NumVertices <= 0 || !poly.Vertex) return 0;
  int32_t distance = 0;
  for (int i = 0; i < poly.NumVertices; ++i)
    distance = Truncate(float(distance) + poly.Vertex[i]->zWorld);
  return distance / poly.NumVertices;
}

inline void BubbleSort(OBJECT* obj) {
  if (!obj || !obj->Polygon) return;
  POLYGON* polys = obj->Polygon;
  bool sorted;
  do {
    sorted = false;
    for (int i = 0; i + 1 < obj->NumPolygons; ++i) {
      polys[i].Distance = Depth(polys[i]);
      polys[i + 1].Distance = Depth(polys[i + 1]);
      if (polys[i].Distance < polys[i + 1].Distance) {
        POLYGON temp = polys[i];
        polys[i] = polys[i + 1];
        polys[i + 1] = temp;
        sorted = true;
      }
    }
  } while (sorted);
}

}  // namespace depth_sort_reference
