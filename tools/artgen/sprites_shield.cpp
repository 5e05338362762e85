// The shields: a concrete bunker banded with steel that loses more of itself
// with every hit.
#include <cmath>

#include "tools/artgen/sprites.h"

namespace sprites {

namespace {

constexpr int kSeed = 41;

Shape BunkerShape() {
  Shape body = Union(Box(2.5, 20, 47.5, 46.5, 2), Ellipse(25, 21, 22.5, 13));
  return Subtract(body, Ellipse(25, 47, 8.5, 10));
}

// Blocks of concrete: a colour per block, darker mortar between them.
Paint Masonry(Col stone) {
  return [=](double x, double y) {
    int row = static_cast<int>(std::floor((y - 7) / 6));
    double shift = (row & 1) ? 5 : 0;
    int column = static_cast<int>(std::floor((x + shift) / 10));
    double fy = (y - 7) - row * 6, fx = (x + shift) - column * 10;
    double tone =
        0.86 + 0.2 * Hash01(row, column, kSeed) + 0.08 * (Noise(x * 0.7, y * 0.7, kSeed) - 0.5);
    Col c = Scale(stone, tone);
    if (fy < 0.9 || fx < 0.9)
      c = Scale(stone, 0.55);
    else if (fy < 1.9 || fx < 1.9)
      c = Scale(c, 1.12);
    return c;
  };
}

struct Bite {
  double X, Y, R;
};

// The chunks knocked out by hits, in the order they happen; the shield after
// k hits lacks the first kBitesAt[k] of them.
constexpr Bite kBites[] = {
    {14, 10.5, 4.6}, {34, 9.5, 3.8},  {24, 28, 2.4},                                     // 1 hit
    {4.5, 18, 5.8},  {43, 15.5, 5.2}, {26, 10, 4.2},  {15, 31, 2.8},   {35.5, 28.5, 3},  // 2 hits
    {19.5, 16, 6.2}, {37, 21.5, 5.8}, {8.5, 30, 4.2}, {45.5, 33, 4.4}, {27.5, 21, 4.6},  // 3 hits
    {30, 38, 2.8},   {4, 42, 3.4},    {24, 6, 6.5},   {34, 10, 4}};
constexpr int kBitesAt[4] = {0, 3, 8, 17};

// A ragged hole round a bite.
Shape Chunk(int i) {
  Bite b = kBites[i];
  return [=](double x, double y) {
    double angle = std::atan2(y - b.Y, x - b.X);
    double ragged = 0.72 + 0.5 * Noise(std::cos(angle) * 1.6 + i * 5, std::sin(angle) * 1.6, kSeed);
    return std::hypot(x - b.X, y - b.Y) - b.R * ragged;
  };
}

// A crack: a jagged line wandering away from a bite.
Shape Crack(int i) {
  Bite b = kBites[i];
  double x = b.X, y = b.Y + b.R * 0.6;
  Shape crack;
  for (int k = 0; k < 4; ++k) {
    double nx = x + (Hash01(i, k, kSeed + 5) - 0.5) * 6, ny = y + 2.5 + 3 * Hash01(i, k, kSeed + 6);
    Shape piece = Capsule(x, y, nx, ny, 0.45);
    crack = crack ? Union(crack, piece) : piece;
    x = nx, y = ny;
  }
  return crack;
}

void PaintBunker(Layer& layer, int stage) {
  Shape shape = BunkerShape();
  for (int i = 0; i < kBitesAt[stage]; ++i) shape = Subtract(shape, Chunk(i));
  Col stone = {156, 158, 164};
  Light matt = {0.4, 0.75, 0.12, 8};
  Paint masonry = Masonry(stone), light = Relief(shape, Col{200, 200, 200}, 2.2, matt);
  layer.Fill(shape, [=](double x, double y) { return Scale(masonry(x, y), light(x, y).R / 164); });
  // The steel cap along the arch, with its rivets.
  Shape cap = Intersect(shape, Subtract(Box(0, 0, 50, 22), Ellipse(25, 22.5, 17.5, 8.5)));
  layer.Fill(cap, Relief(cap, Col{120, 126, 140}, 1.6));
  for (int i = 0; i < 7; ++i) {
    double a = 3.14159 * (0.1 + 0.8 * i / 6.0);
    double x = 25 - 20 * std::cos(a), y = 21.5 - 11 * std::sin(a);
    if (shape(x, y) < -1) layer.Fill(Circle(x, y, 0.9), Dome(x, y, 0.9, 0.9, Col{210, 220, 235}));
  }
  for (int i = 0; i < kBitesAt[stage]; ++i) layer.Overlay(Crack(i), Flat(Col{50, 50, 58}), 0.9);
}

}  // namespace

std::vector<Canvas> ShieldStages() {
  std::vector<Canvas> stages;
  for (int stage = 0; stage < 4; ++stage) {
    Layer layer(kCell, kCell);
    PaintBunker(layer, stage);
    Canvas canvas = layer.ToCanvas(0.15, true);
    DropSpecks(canvas, 16);
    stages.push_back(canvas);
  }
  return stages;
}

}  // namespace sprites
