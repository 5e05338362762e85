// Drawing tools of the art generator.
#include "tools/artgen/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "formats/halftone.h"

namespace {

// 4x4 Bayer matrix, values 0..15.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Palette matching and plan keys need channels within 0 to 255, so shifted or out-of-range values
// pass through here first.
int Clamp(int v) { return std::max(0, std::min(255, v)); }

}  // namespace

// The size is multiplied as size_t, not int. Pixels lie row by row, so (x, y) is at y * width + x.
Canvas::Canvas(int width, int height, uint8_t fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

// Scans all 256 entries for the smallest squared RGB distance. The strict comparison means that
// the lowest index wins a tie.
uint8_t Canvas::Nearest(Rgb color) {
  const PALETTEENTRY* entries = HalftoneEntries();
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    long dr = entries[i].peRed - color.R;
    long dg = entries[i].peGreen - color.G;
    long db = entries[i].peBlue - color.B;
    long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  // A drawn pixel must not get index 0, because Paste would skip it and leave a hole.
  return best == 0 ? OpaqueBlack() : static_cast<uint8_t>(best);
}

uint8_t Canvas::OpaqueBlack() { return kHalftoneCubeStart; }

Rgb Canvas::ColorOf(uint8_t index) {
  const PALETTEENTRY& e = HalftoneEntries()[index];
  return {e.peRed, e.peGreen, e.peBlue};
}

// Outside the canvas this gives 0, the same value as a transparent pixel.
uint8_t Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

// The drawing methods all write through this check, so shapes may hang over the edges. The index
// is stored as given, even 0, without the swap Nearest makes.
void Canvas::SetIndex(int x, int y, uint8_t index) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = index;
}

void Canvas::Set(int x, int y, Rgb color) { SetIndex(x, y, Nearest(color)); }

void Canvas::Dither(int x, int y, Rgb color) {
  // The cube's steps are 51 apart: spread the threshold over one step.
  int offset = (kBayer[y & 3][x & 3] * 51) / 16 - 25;
  // The offset runs from -25 to 22, so a channel of 100 is matched as anything from 75 to 122
  // depending on its place in the tile.
  SetIndex(x, y,
           Nearest({Clamp(color.R + offset), Clamp(color.G + offset), Clamp(color.B + offset)}));
}

namespace {

// The sixteen palette entries one 4x4 Bayer tile shows for a colour, darkest first.
struct MixPlan {
  uint8_t Cells[16];
};

// Greys mix from the two nearest of the palette's many greys.
MixPlan PlanGrey(int level) {
  const PALETTEENTRY* e = HalftoneEntries();
  // Black and white are the widest bracket; the loop narrows it to the closest grey on each side
  // of the level. It starts at 1 so that a grey never lands on transparent index 0.
  int low = Canvas::OpaqueBlack(), high = 255;  // index 255 is white
  for (int i = 1; i < 256; ++i) {
    if (e[i].peRed != e[i].peGreen || e[i].peGreen != e[i].peBlue) continue;
    if (e[i].peRed <= level && e[i].peRed >= e[low].peRed) low = i;
    if (e[i].peRed >= level && e[i].peRed <= e[high].peRed) high = i;
  }
  int span = e[high].peRed - e[low].peRed;
  // Rounded count of cells that show the lighter grey: level 100 between greys 90 and 110 gives
  // (160 + 10) / 20 = 8 of 16. The span is 0 when a grey matches the level exactly, and then one
  // entry fills the tile.
  int cells = span == 0 ? 0 : ((level - e[low].peRed) * 16 + span / 2) / span;
  MixPlan plan{};
  for (int n = 0; n < 16; ++n) plan.Cells[n] = static_cast<uint8_t>(n < 16 - cells ? low : high);
  return plan;
}

// Other colours mix from the corners of the colour cube's step that holds
// them, stepping each channel up where its remainder passes the cell's
// threshold: the tile averages to the colour and uses only the corners along
// its own hue.
MixPlan PlanMix(Rgb c) {
  int low = std::min({c.R, c.G, c.B}), high = std::max({c.R, c.G, c.B});
  if (high - low <= 4) return PlanGrey((c.R + c.G + c.B + 1) / 3);
  MixPlan plan{};
  for (int n = 0; n < 16; ++n) {
    int threshold = n * 51 / 16 + 1;  // 1 .. 48 over the 51 of one step
    // For v = 120 the step is 2 with remainder 18. Thresholds up to 16 (n = 0 to 5) raise it to 3,
    // so six cells show 153 and ten show 102, averaging about 121. An exact multiple of 51 is
    // never raised.
    auto level = [threshold](int v) { return std::min(5, v / 51 + (v % 51 >= threshold ? 1 : 0)); };
    plan.Cells[n] =
        static_cast<uint8_t>(kHalftoneCubeStart + 36 * level(c.R) + 6 * level(c.G) + level(c.B));
  }
  const PALETTEENTRY* e = HalftoneEntries();
  auto luma = [e](uint8_t i) { return e[i].peRed * 299 + e[i].peGreen * 587 + e[i].peBlue * 114; };
  // Low thresholds raise more channels, so the cells start out brightest first. Sorting puts them
  // in the darkest-first order PlanGrey uses, so both kinds of plan light up the same tile
  // positions.
  std::stable_sort(plan.Cells, plan.Cells + 16,
                   [&luma](uint8_t a, uint8_t b) { return luma(a) < luma(b); });
  return plan;
}

}  // namespace

void Canvas::DitherBlend(int x, int y, Rgb color) {
  // Plans depend only on the colour and the palette, so all canvases share them and each colour is
  // planned once.
  static std::unordered_map<uint32_t, MixPlan> plans;
  Rgb c{Clamp(color.R), Clamp(color.G), Clamp(color.B)};
  // Clamping first keeps each channel in its own eight bits, so two colours cannot share a key.
  uint32_t key = static_cast<uint32_t>(c.R << 16 | c.G << 8 | c.B);
  auto found = plans.find(key);
  if (found == plans.end()) found = plans.emplace(key, PlanMix(c)).first;
  const MixPlan& plan = found->second;
  SetIndex(x, y, plan.Cells[kBayer[y & 3][x & 3]]);
}

void Canvas::FillRect(int x, int y, int w, int h, Rgb color, bool dither) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) dither ? Dither(i, j, color) : Set(i, j, color);
}

// Tests pixel centres: with cx = 2 and rx = 2 the middle row covers columns 0 to 3. Radii of zero
// or less draw nothing, which also avoids dividing by zero.
void Canvas::FillEllipse(double cx, double cy, double rx, double ry, Rgb color, bool dither) {
  if (rx <= 0 || ry <= 0) return;
  for (int j = static_cast<int>(std::floor(cy - ry)); j <= static_cast<int>(std::ceil(cy + ry));
       ++j) {
    for (int i = static_cast<int>(std::floor(cx - rx)); i <= static_cast<int>(std::ceil(cx + rx));
         ++i) {
      double dx = (i + 0.5 - cx) / rx;
      double dy = (j + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) dither ? Dither(i, j, color) : Set(i, j, color);
    }
  }
}

void Canvas::FillCircle(double cx, double cy, double radius, Rgb color, bool dither) {
  FillEllipse(cx, cy, radius, radius, color, dither);
}

// Bresenham's algorithm in whole numbers, with both ends drawn. Both steps test the same e2, so
// one pass can move diagonally: (0,0) to (2,1) draws (0,0), (1,1), (2,1).
void Canvas::Line(int x0, int y0, int x1, int y1, Rgb color) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, color);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// The first legend entry for a character wins; characters without one leave the canvas untouched.
// Rows may differ in length.
void Canvas::Blit(const std::vector<std::string>& rows, int x, int y,
                  const std::vector<std::pair<char, Rgb>>& legend) {
  for (size_t j = 0; j < rows.size(); ++j) {
    for (size_t i = 0; i < rows[j].size(); ++i) {
      char c = rows[j][i];
      if (c == '.' || c == ' ') continue;
      for (const auto& entry : legend) {
        if (entry.first == c) {
          Set(x + static_cast<int>(i), y + static_cast<int>(j), entry.second);
          break;
        }
      }
    }
  }
}

void Canvas::Paste(const Canvas& other, int x, int y) {
  for (int j = 0; j < other.Height(); ++j)
    for (int i = 0; i < other.Width(); ++i)
      if (uint8_t v = other.At(i, j)) SetIndex(x + i, y + j, v);
}

// Rounds to nearest, so 10 to 20 at t = 0.25 gives 13. t is not clamped.
Rgb Mix(Rgb a, Rgb b, double t) {
  auto lerp = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
  return {lerp(a.R, b.R), lerp(a.G, b.G), lerp(a.B, b.B)};
}
