// The painter the sprites, the banner and the icon are drawn with: shapes as
// distance functions, filled with anti-aliased edges and lit like relief into a
// true-colour layer that is then put into the game's palette.
#pragma once

#include <functional>
#include <vector>

#include "tools/artgen/canvas.h"

namespace sprites {

struct Col {
  double R, G, B;
};

Col ToCol(Rgb c);
Col Lerp(Col a, Col b, double t);  // a at t = 0, b at t = 1
Col Scale(Col c, double k);
double Clamp01(double v);
double SmoothStep(double e0, double e1, double x);

// A shape: the signed distance from (x, y) to its edge, negative inside, in
// drawing units. Compositions give bounds rather than true distances, which is
// all the edge smoothing needs.
using Shape = std::function<double(double x, double y)>;
// A paint: the colour of the point (x, y).
using Paint = std::function<Col(double x, double y)>;

Shape Circle(double cx, double cy, double r);
Shape Ellipse(double cx, double cy, double rx, double ry);
Shape Box(double x0, double y0, double x1, double y1, double round = 0);
Shape Capsule(double x0, double y0, double x1, double y1, double r);
Shape Polygon(std::vector<std::pair<double, double>> points);
Shape Union(Shape a, Shape b);
Shape SmoothUnion(Shape a, Shape b, double k);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Grow(Shape a, double d);
Shape MirrorX(Shape a, double cx);  // the left half mirrored about x = cx
Shape Moved(Shape a, double dx, double dy);

// Light falls from the upper left, towards the viewer.
struct Light {
  double Ambient = 0.35;
  double Diffuse = 0.8;
  double Specular = 0.55;
  double Shininess = 18;
};

Paint Flat(Col c);
// A lit dome over an ellipse: the look of a sphere or an egg.
Paint Dome(double cx, double cy, double rx, double ry, Col base, Light light = {});
// A raised slab: flat on top, rounded over `bevel` units at the shape's edge.
Paint Relief(Shape shape, Col base, double bevel, Light light = {});
Paint VerticalGradient(double y0, Col c0, double y1, Col c1);
Paint RadialGradient(double cx, double cy, double r, Col inner, Col outer);

// Smooth value noise in 0..1, the same for the same seed.
double Noise(double x, double y, int seed);
// A hash of integers in 0..1, for scattering things.
double Hash01(int a, int b, int seed);

class Layer {
 public:
  // `scale` pixels per drawing unit; drawing unit (0, 0) lands on pixel (ox, oy).
  Layer(int width, int height, double scale = 1, double ox = 0, double oy = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Col ColorAt(int x, int y) const { return color_[Index(x, y)]; }
  double AlphaAt(int x, int y) const { return alpha_[Index(x, y)]; }
  void SetPixel(int x, int y, Col c, double alpha);

  // Paints `paint` inside `shape` over what is there, `opacity` 0..1.
  void Fill(const Shape& shape, const Paint& paint, double opacity = 1);
  void Fill(const Shape& shape, Col c, double opacity = 1) { Fill(shape, Flat(c), opacity); }
  // Paints only where the layer is already covered (shading, texture).
  void Overlay(const Shape& shape, const Paint& paint, double opacity = 1);

  // Into the palette: pixels at least half covered become opaque, with
  // ordered dithering of `dither` (0 none, 1 one full colour step); the rest
  // become `transparent`. With `outline` every transparent pixel touching an
  // opaque one becomes a dark rim of its neighbour's colour.
  Canvas ToCanvas(double dither, bool outline, uint8_t transparent = 0) const;

 private:
  int Index(int x, int y) const { return y * width_ + x; }
  template <typename Blend>
  void Render(const Shape& shape, double opacity, Blend blend);

  int width_;
  int height_;
  double scale_;
  double ox_;
  double oy_;
  std::vector<Col> color_;
  std::vector<double> alpha_;
};

// Clears opaque specks: groups of fewer than `minPixels` touching pixels.
void DropSpecks(Canvas& canvas, int minPixels, uint8_t transparent = 0);

// The palette index of `c` with ordered dithering of strength `dither` at (x, y).
uint8_t Quantize(Col c, int x, int y, double dither);

}  // namespace sprites
