// Models built in memory for the renderer tests: vertices given by their world
// or screen positions, faces naming them by number, and a look at which pixels
// of a surface a drawing changed.
#pragma once

#include <array>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "gfx/MEMDC.h"
#include "render3d/TYPES.h"

namespace model_builder {

// Owns every array the OBJECT points into; neither copied nor moved.
class Model {
 public:
  OBJECT Obj{};

  Model(const std::vector<std::array<float, 3>>& world, const std::vector<std::vector<int>>& faces)
      : vertices_(world.size()), corners_(faces.size()), polygons_(faces.size()) {
    for (size_t v = 0; v < world.size(); ++v) {
      vertices_[v].xWorld = world[v][0];
      vertices_[v].yWorld = world[v][1];
      vertices_[v].zWorld = world[v][2];
    }
    for (size_t p = 0; p < faces.size(); ++p) {
      for (int v : faces[p]) corners_[p].push_back(&vertices_[size_t(v)]);
      polygons_[p].Vertex = corners_[p].empty() ? nullptr : corners_[p].data();
      polygons_[p].NumVertices = int32_t(faces[p].size());
      polygons_[p].Color.rgbRed = BYTE(p + 1);  // tells the faces apart after sorting
    }
    Obj.Vertex = vertices_.empty() ? nullptr : vertices_.data();
    Obj.NumVertices = int32_t(vertices_.size());
    Obj.Polygon = polygons_.empty() ? nullptr : polygons_.data();
    Obj.NumPolygons = int32_t(polygons_.size());
  }
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  VERTEX& Vertex(int v) { return vertices_[size_t(v)]; }
  POLYGON& Polygon(int p) { return polygons_[size_t(p)]; }

  // Sets the screen positions directly, as Project would.
  void SetScreen(const std::vector<std::array<int, 2>>& screen) {
    for (size_t v = 0; v < screen.size(); ++v) {
      vertices_[v].xScreen = screen[v][0];
      vertices_[v].yScreen = screen[v][1];
    }
  }

  // The faces' markers (rgbRed) in array order.
  std::vector<int> Order() const {
    std::vector<int> out;
    for (const POLYGON& p : polygons_) out.push_back(p.Color.rgbRed);
    return out;
  }

 private:
  std::vector<VERTEX> vertices_;
  std::vector<std::vector<VERTEX*>> corners_;
  std::vector<POLYGON> polygons_;
};

// A face of its own: the corners' screen positions as given.
inline POLYGON ScreenFace(std::vector<VERTEX>& storage, std::vector<VERTEX*>& corners,
                          const std::vector<std::array<int, 2>>& screen) {
  storage.assign(screen.size(), VERTEX{});
  corners.clear();
  for (size_t i = 0; i < screen.size(); ++i) {
    storage[i].xScreen = screen[i][0];
    storage[i].yScreen = screen[i][1];
    corners.push_back(&storage[i]);
  }
  POLYGON poly{};
  poly.Vertex = corners.data();
  poly.NumVertices = int32_t(corners.size());
  return poly;
}

inline void Fill(MEM_DC& dc, BYTE index) {
  for (int y = 0; y < dc.GetHeight(); ++y)
    std::memset(dc.Surface + y * dc.StorageWidth(), index, size_t(dc.StorageWidth()));
}

// A surface whose every pixel starts as index 0.
class BlankSurface : public MEM_DC {
 public:
  BlankSurface(int width, int height) : MEM_DC(width, height) { Fill(*this, 0); }
};

inline BYTE PixelAt(const MEM_DC& dc, int x, int y) {
  return dc.Surface[y * dc.StorageWidth() + x];
}

// The (x, y) of every pixel, padding included, that is not `background`.
inline std::set<std::pair<int, int>> Painted(const MEM_DC& dc, BYTE background) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < dc.GetHeight(); ++y)
    for (int x = 0; x < dc.StorageWidth(); ++x)
      if (PixelAt(dc, x, y) != background) out.insert({x, y});
  return out;
}

// Every pixel of columns x0..x1 and rows y0..y1.
inline std::set<std::pair<int, int>> Block(int x0, int x1, int y0, int y1) {
  std::set<std::pair<int, int>> out;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.insert({x, y});
  return out;
}

}  // namespace model_builder
