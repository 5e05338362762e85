// Saving the game's frame as PNG files for the player: the surface through its
// colour table, and the picture at the size the window shows it, into the
// pictures folder under names that never replace a file.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "host/gdi.h"
#include "host/outputs/surface_copy.h"

namespace host {

// A presented frame, copied so that it can be written while the game goes on.
struct ScreenshotFrame {
  SurfaceCopy Picture;
  RECT Src = {};       // the part of the surface the window shows
  int DrawnWidth = 0;  // the size the window shows it at, in pixels
  int DrawnHeight = 0;
};

// Copies `src` with the part `srcRect` that the window shows at drawnWidth x drawnHeight.
ScreenshotFrame CopyScreenshotFrame(const SURFACE_VIEW& src, const RECT& srcRect, int drawnWidth,
                                    int drawnHeight);

// `srcRect` of `src` stretched nearest-neighbour to width x height, as the
// window draws it: each pixel takes the index under its centre.
std::vector<uint8_t> ScaleNearest(const SURFACE_VIEW& src, const RECT& srcRect, int width,
                                  int height);

// The folder screenshots go into, created when missing: Zorvites/ in the
// desktop's pictures folder ($XDG_PICTURES_DIR, else the user-dirs settings),
// else the settings directory. Empty with the reason in *error when neither
// can be made.
std::string ScreenshotFolder(std::string* error);

// Writes `view` into `folder` under the first free name for `when` and `size`
// (see ScreenshotName), through a temporary file that is renamed into place
// only when complete, so no half file is ever seen and none is replaced.
// Returns the path written, or empty with the reason in *error.
std::string WriteNewPng(const std::string& folder, const std::tm& when, const std::string& size,
                        const SURFACE_VIEW& view, std::string* error);

struct ScreenshotResult {
  std::vector<std::string> Paths;  // the files written, the full-size one first
  std::string Error;               // empty on success
};

// Saves the surface of `frame` and, when the window shows it at another size,
// also that picture, into `folder`.
ScreenshotResult SaveScreenshot(const ScreenshotFrame& frame, const std::string& folder,
                                const std::tm& when);

}  // namespace host
