// True-colour pictures for the previews, and the packs read back from disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace preview {

struct PackImage {
  std::string Title;
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;  // one index per pixel, rows top-down, no padding
};

struct Pack {
  std::string Name;
  std::vector<Rgb> Palette;
  std::vector<PackImage> Images;
};

// Reads a sprite pack; false with the reason in *error when it is not one.
bool ReadPack(const std::string& path, Pack* pack, std::string* error);

class Picture {
 public:
  Picture(int width, int height, Rgb fill);
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Put(int x, int y, Rgb c);
  void Blend(int x, int y, Rgb c, double alpha);
  void Fill(int x, int y, int w, int h, Rgb c);
  void Checker(int x, int y, int w, int h);
  // Draws `image` through `palette` at (x, y), `scale` times enlarged,
  // skipping index `transparent` (or nothing when it is -1).
  void Draw(const PackImage& image, const std::vector<Rgb>& palette, int x, int y, int scale,
            int transparent);
  void Text(const std::string& text, double x, double y, double cap, double stroke, Rgb c);
  void Paste(const Picture& other, int x, int y);
  Picture Scaled(int factor) const;
  // Writes the picture as a PNG file; on failure false with the reason in *error.
  bool Save(const std::string& path, std::string* error) const;

 private:
  int width_;
  int height_;
  std::vector<uint8_t> rgb_;
};

}  // namespace preview
