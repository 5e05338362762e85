// An 8-bit picture in the game's one palette, with the few drawing tools the
// art is made with: colours are given as RGB and land on the nearest palette
// entry, with ordered dithering where a shade falls between two entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  int R, G, B;
};

class Canvas {
 public:
  Canvas(int width, int height, uint8_t fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }

  // Index 0 is the transparent colour of sprites, so opaque black is drawn
  // with the colour cube's black instead.
  static uint8_t Nearest(Rgb color);
  static uint8_t OpaqueBlack();
  static Rgb ColorOf(uint8_t index);

  uint8_t At(int x, int y) const;
  void SetIndex(int x, int y, uint8_t index);  // clipped
  void Set(int x, int y, Rgb color);           // nearest colour, no dithering
  void Dither(int x, int y, Rgb color);        // 4x4 ordered dithering
  // 4x4 ordered dithering whose tile averages to `color`: mixes the colour
  // cube's corners along its hue, or two neighbouring greys for a grey;
  // smoother than Dither for gradients.
  void DitherBlend(int x, int y, Rgb color);
  void FillRect(int x, int y, int w, int h, Rgb color, bool dither = false);
  void FillCircle(double cx, double cy, double radius, Rgb color, bool dither = false);
  void FillEllipse(double cx, double cy, double rx, double ry, Rgb color, bool dither = false);
  void Line(int x0, int y0, int x1, int y1, Rgb color);
  // Draws a pixel map: one character per pixel, `legend` maps characters to
  // colours; '.' and ' ' are left alone.
  void Blit(const std::vector<std::string>& rows, int x, int y,
            const std::vector<std::pair<char, Rgb>>& legend);
  // Copies another canvas, skipping its index-0 pixels.
  void Paste(const Canvas& other, int x, int y);

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

Rgb Mix(Rgb a, Rgb b, double t);  // a at t = 0, b at t = 1
