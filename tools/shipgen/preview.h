// A picture of the ship as the title screen shows it, drawn by the renderer's
// own rules, for judging the model by eye.
#pragma once

#include <string>

#include "tools/shipgen/model.h"

// Draws the ship at eight turns of a half revolution, each on its own 500 x 500
// playfield (sky over grass, like the title scene) cropped to the middle
// 360 x 360, four to a row, and writes them as one binary PPM picture to
// `path`; on failure says why in `error`.
bool WritePreview(const Model& model, const std::string& path, std::string* error);
