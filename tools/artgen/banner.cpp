// The About box banner (the game's name in blue on a raised grey panel, 16
// colours) and the window icon (the purple alien, with an alpha channel, at any size).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "formats/bmp_writer.h"
#include "tools/artgen/art.h"
#include "tools/artgen/sprites.h"
#include "tools/artgen/sprites_font.h"

namespace {

using namespace sprites;

constexpr int kBannerWidth = 300;
constexpr int kBannerHeight = 50;
constexpr int kIconSize = 64;
const char kName[] = "Zorvex: Kelmorath";

// Greys for the panel and its bevel, blues for the lettering.
const std::vector<Rgb> kBannerPalette = {
    {0, 0, 0},       {64, 64, 72},    {104, 104, 112}, {144, 144, 152},
    {176, 176, 184}, {196, 196, 204}, {214, 214, 220}, {234, 234, 240},
    {255, 255, 255}, {0, 0, 72},      {0, 16, 136},    {0, 40, 204},
    {0, 72, 255},    {72, 136, 255},  {150, 190, 255}, {210, 226, 255}};

// The smallest squared RGB distance wins, and on a tie the lower index stays. Col{222, 222, 228}
// is 192 from entry 6 and 432 from entry 7, so it gives 6.
uint8_t NearestOf(const std::vector<Rgb>& palette, Col c) {
  uint8_t best = 0;
  double bestDistance = 1e18;
  for (size_t i = 0; i < palette.size(); ++i) {
    double dr = palette[i].R - c.R, dg = palette[i].G - c.G, db = palette[i].B - c.B;
    double d = dr * dr + dg * dg + db * db;
    if (d < bestDistance) bestDistance = d, best = static_cast<uint8_t>(i);
  }
  return best;
}

// Each fill covers part of the one before, so their order makes the bevel: a dark outline, white
// left at the top and left, darker grey at the bottom and right, then the gradient face.
void PaintBannerPanel(Layer& layer) {
  const double w = kBannerWidth, h = kBannerHeight;
  layer.Fill(Box(0, 0, w, h), Col{64, 64, 72});
  layer.Fill(Box(1, 1, w - 1, h - 1), Col{255, 255, 255});
  layer.Fill(Box(3, 3, w - 1, h - 1), Col{104, 104, 112});
  layer.Fill(Box(3, 3, w - 3, h - 3),
             VerticalGradient(3, Col{222, 222, 228}, h - 3, Col{188, 188, 196}));
  for (double x : {9.0, w - 9})
    for (double y : {9.0, h - 9}) {
      layer.Fill(Circle(x, y, 2.5), Dome(x, y, 2.5, 2.5, Col{190, 190, 198}));
    }
}

void PaintBannerName(Layer& layer) {
  TextStyle style;
  style.Cap = 25;
  style.Stroke = 4.4;
  style.Tracking = 0.4;
  style.Slant = 0.12;
  // Shrinks the letters until the name fits 300 - 34 = 266 pixels, with the stroke at 18% of the
  // cap height; a first pass gives 24.5 and 4.41.
  while (TextWidth(kName, style) > kBannerWidth - 34) {
    style.Cap -= 0.5;
    style.Stroke = style.Cap * 0.18;
  }
  double left = (kBannerWidth - TextWidth(kName, style)) / 2 - 1;
  double top = (kBannerHeight - style.Cap) / 2 - 0.5;
  Shape letters = TextShape(kName, left, top, style);
  layer.Fill(Moved(letters, 1.6, 1.6), Col{0, 0, 72});
  layer.Fill(letters, Relief(letters, Col{20, 80, 255}, 1.6, {0.45, 0.7, 0.5, 10}));
}

bool MakeBanner(const std::string& dir, std::string* error) {
  Layer layer(kBannerWidth, kBannerHeight);
  PaintBannerPanel(layer);
  PaintBannerName(layer);
  std::vector<uint8_t> pixels;
  // Row by row, so pixel (x, y) is at y * 300 + x. The 16 palette entries keep each index within
  // four bits.
  for (int y = 0; y < kBannerHeight; ++y)
    for (int x = 0; x < kBannerWidth; ++x)
      pixels.push_back(NearestOf(kBannerPalette, layer.ColorAt(x, y)));
  std::vector<BMP_COLOR> palette;
  for (const Rgb& c : kBannerPalette) palette.push_back({uint8_t(c.R), uint8_t(c.G), uint8_t(c.B)});
  return WriteBmp4(dir + "/Banner.bmp", kBannerWidth, kBannerHeight, pixels, palette, error);
}

}  // namespace

// The purple alien, soft-edged, with a dark rim that keeps it clear on any
// title bar.
std::vector<uint8_t> IconRgba(int size) {
  // The drawing grows with the icon: 1.24 at size 64, 0.62 at 32. The offsets solve 25 * scale +
  // offset = size / 2, and the same with 23 for y.
  const double scale = 1.24 * size / kIconSize;
  Layer alien(size, size, scale, size / 2.0 - 25 * scale, size / 2.0 - 23 * scale);
  PaintAlien(alien, Kind::Purple, 0);
  std::vector<uint8_t> rgba;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The strongest alpha among the pixel and its eight neighbours, diagonals counted at 0.7.
      // The clamp repeats edge pixels at the border.
      double rim = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = std::clamp(x + dx, 0, size - 1), ny = std::clamp(y + dy, 0, size - 1);
          rim = std::max(rim, alien.AlphaAt(nx, ny) * (dx && dy ? 0.7 : 1));
        }
      double a = alien.AlphaAt(x, y);
      // Lays the alien over the rim: a = 0.5 and rim = 0.8 give alpha 0.9 and a colour weight of
      // 0.5 / 0.9, about 0.56. The 1e-9 avoids 0 / 0 where both are zero.
      Col c = Lerp(Col{30, 6, 44}, alien.ColorAt(x, y), a / std::max(a + rim * (1 - a), 1e-9));
      double alpha = a + rim * (1 - a);
      rgba.insert(rgba.end(), {static_cast<uint8_t>(std::lround(std::clamp(c.R, 0.0, 255.0))),
                               static_cast<uint8_t>(std::lround(std::clamp(c.G, 0.0, 255.0))),
                               static_cast<uint8_t>(std::lround(std::clamp(c.B, 0.0, 255.0))),
                               static_cast<uint8_t>(std::lround(alpha * 255))});
    }
  }
  return rgba;
}

// A failed banner stops the chain, so the icon is not tried and *error keeps the banner's reason.
bool MakeBannerAndIcon(const std::string& dir, std::string* error) {
  return MakeBanner(dir, error) &&
         WriteBmp32(dir + "/Icon.bmp", kIconSize, kIconSize, IconRgba(kIconSize), error);
}
