// The ship as the title screen draws it, for previews: the model made into the
// renderer's OBJECT and drawn by the game's own title view onto a 500 x 500
// surface of halftone palette indices.
#pragma once

#include <cstdint>
#include <vector>

#include "render3d/TYPES.h"
#include "tools/shipgen/model.h"

constexpr int kPlayfield = 500;

// The whole model as one renderer object: every corner in one array, every
// face in another, as the model file would give them. The faces keep the
// painter's order from one frame to the next, as the game's do.
class PreviewScene {
 public:
  explicit PreviewScene(const Model& model);
  PreviewScene(const PreviewScene&) = delete;
  PreviewScene& operator=(const PreviewScene&) = delete;
  OBJECT* Object() { return &object_; }

 private:
  std::vector<VERTEX> vertices_;
  std::vector<POLYGON> polygons_;
  std::vector<std::vector<VERTEX*>> corners_;
  OBJECT object_{};
};

// Draws one title-view frame with the ship turned by `yAngle` radians over
// whatever `surface` (kPlayfield * kPlayfield indices) already holds.
void DrawTitleFrame(PreviewScene& scene, float yAngle, std::vector<uint8_t>& surface);
