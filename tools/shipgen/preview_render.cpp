// The ship drawn for previews through the game's renderer (see preview_render.h).
#include "tools/shipgen/preview_render.h"

#include <cmath>
#include <cstring>

#include "gfx/MEMDC.h"
#include "render3d/MATH3D.h"
#include "render3d/title_view.h"

PreviewScene::PreviewScene(const Model& model) {
  for (const Solid& solid : model.Solids)
    for (Vec3 p : solid.Points) {
      VERTEX v{};
      v.xObject = float(std::lround(p.X));
      v.yObject = float(std::lround(p.Y));
      v.zObject = float(std::lround(p.Z));
      vertices_.push_back(v);
    }
  size_t first = 0;
  for (const Solid& solid : model.Solids) {
    for (const Face& face : solid.Faces) {
      std::vector<VERTEX*> corners;
      for (int c : face.Corners) corners.push_back(&vertices_[first + size_t(c)]);
      corners_.push_back(corners);
      POLYGON polygon{};
      polygon.Color = {BYTE(face.Color.Blue), BYTE(face.Color.Green), BYTE(face.Color.Red), 0};
      polygon.NumVertices = int32_t(face.Corners.size());
      polygons_.push_back(polygon);
    }
    first += solid.Points.size();
  }
  for (size_t i = 0; i < polygons_.size(); ++i) polygons_[i].Vertex = corners_[i].data();
  object_.xScale = object_.yScale = object_.zScale = 1;
  object_.Vertex = vertices_.data();
  object_.NumVertices = int32_t(vertices_.size());
  object_.Polygon = polygons_.data();
  object_.NumPolygons = int32_t(polygons_.size());
  object_.PolygonType = SOLID_OBJECT_TYPE;
  object_.ShadeMethod = LAMBERT_SHADING;
}

void DrawTitleFrame(PreviewScene& scene, float yAngle, std::vector<uint8_t>& surface) {
  MEM_DC mem(kPlayfield, kPlayfield);
  MATRIX matrix;
  // Copied row by row because a row of the bitmap's storage can be wider than the 500 pixels used.
  for (int y = 0; y < kPlayfield; ++y)
    std::memcpy(mem.Surface + y * mem.StorageWidth(), &surface[size_t(y) * kPlayfield], kPlayfield);
  DrawTitleShip(&mem, &matrix, scene.Object(), kTitleXAngle, yAngle, 0, kTitleTrans);
  // The drawing exists only in the local bitmap, so it is copied back before that goes.
  for (int y = 0; y < kPlayfield; ++y)
    std::memcpy(&surface[size_t(y) * kPlayfield], mem.Surface + y * mem.StorageWidth(), kPlayfield);
}
