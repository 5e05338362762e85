// The title view's drawing rules, for previews: the title transform, the
// perspective divide, the painter's sort, facing test, Lambert light and the
// scan-line filler, onto a 500 x 500 surface of halftone palette indices.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/shipgen/model.h"

constexpr int kPlayfield = 500;

struct PreviewPolygon {
  std::vector<int> Corners;  // indices into PreviewScene::Points
  Rgb Color;
};

// The whole model flattened: all corners in one list, all faces in another.
// `Order` is the painter's order, kept from one frame to the next.
struct PreviewScene {
  std::vector<Vec3> Points;
  std::vector<PreviewPolygon> Polygons;
  std::vector<int> Order;
};

PreviewScene Flatten(const Model& model);

// Draws one title-view frame with the ship turned by `yAngle` radians over
// whatever `surface` (kPlayfield * kPlayfield indices) already holds.
void DrawTitleFrame(PreviewScene& scene, float yAngle, std::vector<uint8_t>& surface);
