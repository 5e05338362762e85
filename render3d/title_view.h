// The title screen's view of the ship: how it is turned and placed before the
// eye, and the drawing of one frame of it.
#pragma once

#include <cstdint>

#include "gfx/MEMDC.h"
#include "render3d/MATH3D.h"
#include "render3d/TYPES.h"

constexpr float kTitleXAngle = 3.14f;  // the ship is turned upside down about x
constexpr int32_t kTitleTrans = 1500;  // how far beyond the eye it stands
constexpr int kTitleDist = 100;        // the projection's distance

// Builds the transform (turned about x, y and z by the angles, then pushed
// Trans away from the eye) in Mat, moves every vertex of obj by it and projects
// them.
void PlaceTitleShip(MEM_DC* Mem, MATRIX* Mat, OBJECT* obj, float XAngle, float YAngle, float ZAngle,
                    int32_t Trans);
// Places the ship as PlaceTitleShip does and draws its faces over what Mem
// already holds.
void DrawTitleShip(MEM_DC* Mem, MATRIX* Mat, OBJECT* obj, float XAngle, float YAngle, float ZAngle,
                   int32_t Trans);
