// Writes the preview sheet of the turning ship (see preview.h).
#include "tools/shipgen/preview.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "formats/halftone.h"
#include "tools/shipgen/preview_render.h"

namespace {

constexpr int kFrames = 8;
constexpr int kColumns = 4;
constexpr int kCrop = 360;
// (500 - 360) / 2 leaves 70 pixels cut off on each side.
constexpr int kMargin = (kPlayfield - kCrop) / 2;
// The title scene's colours in brief: sky above the horizon, grass below.
constexpr int kSky = kHalftoneCubeStart + 36 * 2 + 6 * 3 + 5;    // (102, 153, 255)
// Each colour level is a cube step of 51: steps 2, 4, 2 give 102, 204, 102.
constexpr int kGrass = kHalftoneCubeStart + 36 * 2 + 6 * 4 + 2;  // (102, 204, 102)
constexpr int kHorizon = 290;

}  // namespace

bool WritePreview(const Model& model, const std::string& path, std::string* error) {
  PreviewScene scene(model);
  // Rounds up so that a part-filled last row still gets space: (8 + 3) / 4 is 2 rows, a sheet of
  // 1440 x 720.
  const int rows = (kFrames + kColumns - 1) / kColumns;
  const int width = kColumns * kCrop, height = rows * kCrop;
  std::vector<uint8_t> rgb(size_t(width) * height * 3, 0);
  const PALETTEENTRY* palette = HalftoneEntries();
  for (int f = 0; f < kFrames; ++f) {
    // A fresh background for each frame, since DrawTitleFrame draws over what the surface holds
    // and would otherwise leave the previous ship showing.
    std::vector<uint8_t> surface(kPlayfield * kPlayfield, uint8_t(kGrass));
    std::fill(surface.begin(), surface.begin() + kHorizon * kPlayfield, uint8_t(kSky));
    // Dividing by one less than the frame count puts the first frame at 0 and the last at 3.14,
    // about 0.449 radians apart.
    DrawTitleFrame(scene, float(f * 3.14 / (kFrames - 1)), surface);
    // Frame 5 falls in column 1 of row 1, so its corner is at (360, 360).
    int left = (f % kColumns) * kCrop, top = (f / kColumns) * kCrop;
    for (int y = 0; y < kCrop; ++y)
      for (int x = 0; x < kCrop; ++x) {
        const PALETTEENTRY& e = palette[surface[(y + kMargin) * kPlayfield + x + kMargin]];
        uint8_t* out = &rgb[(size_t(top + y) * width + left + x) * 3];
        out[0] = e.peRed, out[1] = e.peGreen, out[2] = e.peBlue;
      }
  }
  // Binary mode keeps the pixel bytes from being altered as line ends.
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  bool written = std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
  // The close comes first in the test so that it happens even after a short write; it can also
  // report a failure to flush buffered bytes.
  if (std::fclose(file) != 0 || !written) {
    *error = path + ": could not write the whole picture";
    return false;
  }
  return true;
}
