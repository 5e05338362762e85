// The rules the ship model must keep before it is written: face count, convex
// planar faces listed clockwise from outside, closed convex solids, whole-number
// corners, and a size that suits the title view.
#pragma once

#include <string>
#include <vector>

#include "tools/shipgen/model.h"

constexpr int kMinFaces = 40;
constexpr int kMaxFaces = 120;
constexpr double kMinWidth = 2300;  // across the wings, along x
constexpr double kMaxWidth = 2700;
constexpr double kMaxRadius = 1300;  // the title view puts the eye 1500 away
// It turns about its middle in x and z; its own middle in y may sit this far
// above or below the eye's level (13 pixels at the title view's distance).
constexpr double kMaxRise = 200;
constexpr double kPlaneTolerance = 1.5;  // whole-number corners stray this far at most

// Every broken rule, one clear sentence each; empty when the model is sound.
std::vector<std::string> CheckModel(const Model& model);
