// The screenshot of a run as a PNG file: an 8-bit surface through its colour
// table.
#pragma once

#include <string>

#include "host/gdi.h"

namespace host {

// Writes `view` as an RGB PNG of view.Width x view.Height pixels. On failure
// returns false with the reason in *error.
bool WriteSurfacePng(const std::string& path, const SURFACE_VIEW& view, std::string* error);

}  // namespace host
