// The status bar under the playfield: a brushed-metal console with sunken
// windows where the game writes the lives, the score and the level in blue.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/sprites.h"
#include "tools/artgen/sprites_font.h"

namespace sprites {

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 80;  // from y 420 to the bottom of the playfield

// A window for figures: where the game writes them (x), and how far it reaches.
struct Window {
  const char* Label;
  int Left, Right;
};
// The figures are written at x 155 (lives), 250 (score) and 450 (level), from
// 57 or 60 rows below the top of the bar.
constexpr Window kWindows[3] = {{"LIVES", 150, 192}, {"SCORE", 245, 343}, {"LEVEL", 445, 497}};
constexpr int kWindowTop = 51;
constexpr int kGroove = 46;

Paint BrushedMetal() {
  return [](double x, double y) {
    double v = 214 - 30 * (y / kHeight) + 9 * (Noise(x * 0.04, y * 0.9, 5) - 0.5) +
               4 * (Noise(x * 0.3, y * 1.7, 6) - 0.5);
    return Col{v, v, v + 2};
  };
}

void PaintPanel(Layer& layer) {
  layer.Fill(Box(0, 0, kWidth, kHeight), BrushedMetal());
  layer.Fill(Box(0, 0, kWidth, 1), Col{36, 38, 46});
  layer.Fill(Box(0, 1, kWidth, 3), Col{246, 246, 250});
  layer.Fill(Box(0, kGroove, kWidth, kGroove + 1), Col{120, 120, 126});
  layer.Fill(Box(0, kGroove + 1, kWidth, kGroove + 2), Col{240, 240, 244});
  for (int x : {8, 492}) {
    for (int y : {12, 36}) {
      layer.Fill(Circle(x, y, 2.6), Dome(x, y, 2.6, 2.6, Col{180, 180, 186}));
      layer.Fill(Capsule(x - 1.3, y + 1.3, x + 1.3, y - 1.3, 0.4), Col{90, 90, 96});
    }
  }
}

void PaintSunken(Layer& layer, int x0, int y0, int x1, int y1, Col face) {
  layer.Fill(Box(x0 - 2, y0 - 2, x1 + 2, y1 + 2), Col{96, 96, 104});
  layer.Fill(Box(x0 - 1, y0 - 1, x1 + 2, y1 + 2), Col{250, 250, 252});
  layer.Fill(Box(x0 - 1, y0 - 1, x1 + 1, y1 + 1), Col{132, 132, 140});
  layer.Fill(Box(x0, y0, x1, y1), face);
  layer.Fill(Box(x0, y0, x1, y0 + 1), Scale(face, 0.88));
  layer.Fill(Box(x0, y0, x0 + 1, y1), Scale(face, 0.9));
}

// Engraved lettering: dark strokes with a bright lip below them.
void PaintEngraved(Layer& layer, const std::string& text, double right, double top,
                   const TextStyle& style) {
  double left = right - TextWidth(text, style);
  layer.Fill(TextShape(text, left + 0.7, top + 0.8, style), Col{252, 252, 255});
  layer.Fill(TextShape(text, left, top, style), Col{48, 50, 58});
}

// Raised lettering, lit from the upper left.
void PaintEmbossed(Layer& layer, const std::string& text, double cx, double top,
                   const TextStyle& style) {
  double left = cx - TextWidth(text, style) / 2;
  Shape letters = TextShape(text, left, top, style);
  layer.Fill(Moved(letters, 1, 1), Col{104, 104, 112});
  layer.Fill(letters, Relief(letters, Col{150, 160, 186}, 0.9));
}

void PaintLamps(Layer& layer) {
  const Col lamps[3] = {{255, 60, 40}, {255, 200, 40}, {60, 230, 60}};
  for (int i = 0; i < 3; ++i) {
    double x = 26 + i * 14, y = 24;
    layer.Fill(Circle(x, y, 5), Col{110, 110, 118});
    layer.Fill(Circle(x, y, 4), Dome(x, y, 4, 4, lamps[i], {0.45, 0.75, 0.9, 12}));
  }
  for (int i = 0; i < 4; ++i) PaintSunken(layer, 418, 12 + i * 7, 484, 15 + i * 7, Col{60, 62, 70});
}

}  // namespace

Canvas StatusBar() {
  Layer layer(kWidth, kHeight);
  PaintPanel(layer);
  PaintLamps(layer);
  TextStyle title;
  title.Cap = 15;
  title.Stroke = 3;
  title.Tracking = 1.5;
  PaintEmbossed(layer, "ZORVEX: KELMORATH", 250, 15, title);
  TextStyle label;
  label.Cap = 9;
  label.Stroke = 1.9;
  label.Tracking = -0.3;
  for (const Window& w : kWindows) {
    PaintSunken(layer, w.Left, kWindowTop, w.Right, kHeight + 2, Col{236, 238, 242});
    PaintEngraved(layer, w.Label, w.Left - 6, 62, label);
  }
  // The cannon, small, beside the lives.
  Layer small(26, 26, 0.5);
  PaintHeroShip(small);
  Canvas canvas = layer.ToCanvas(0, false);
  canvas.Paste(small.ToCanvas(0, true), 78, 52);
  return canvas;
}

}  // namespace sprites
