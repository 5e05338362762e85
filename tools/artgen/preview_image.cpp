// Preview pictures: drawing pack images and labels, and reading packs back.
#include "tools/artgen/preview_image.h"

#include <algorithm>
#include <cmath>

#include "formats/png_writer.h"
#include "formats/zrk_file.h"
#include "tools/artgen/sprites_font.h"

namespace preview {

bool ReadPack(const std::string& path, Pack* pack, std::string* error) {
  std::vector<uint8_t> bytes;
  ZRK_PACK layout;
  if (ReadZrkFile(path, &bytes, &layout, error) != ZrkFileRead::Ok) {
    *error = "not a readable sprite pack: " + path + ": " + *error;
    return false;
  }
  const uint8_t* bgr = bytes.data() + layout.PaletteOffset;
  for (size_t i = 0; i < layout.NumPalEntries; ++i)
    pack->Palette.push_back({bgr[3 * i + 2], bgr[3 * i + 1], bgr[3 * i]});
  for (const ZRK_COMPONENT& component : layout.Components) {
    PackImage image;
    image.Title = component.Title;
    image.Width = component.Width;
    image.Height = component.Height;
    size_t stride = size_t(ZrkRowBytes(component.Width));
    for (int y = 0; y < component.Height; ++y) {
      const uint8_t* row = bytes.data() + component.PixelOffset + size_t(y) * stride;
      image.Pixels.insert(image.Pixels.end(), row, row + component.Width);
    }
    pack->Images.push_back(image);
  }
  return true;
}

Picture::Picture(int width, int height, Rgb fill)
    : width_(width), height_(height), rgb_(static_cast<size_t>(width) * height * 3) {
  Fill(0, 0, width, height, fill);
}

// Channels are cut to a byte without clamping, so they must already be within 0 to 255.
void Picture::Put(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
  p[0] = static_cast<uint8_t>(c.R), p[1] = static_cast<uint8_t>(c.G),
  p[2] = static_cast<uint8_t>(c.B);
}

// Needs its own bounds check because it reads the old pixel before Put runs. Alpha 0.25 of 200
// over 100 gives 125.
void Picture::Blend(int x, int y, Rgb c, double alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
  Put(x, y, Mix({p[0], p[1], p[2]}, c, alpha));
}

void Picture::Fill(int x, int y, int w, int h, Rgb c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Put(i, j, c);
}

// Squares are counted from the area's own corner, so the pattern starts the same way under every
// image.
void Picture::Checker(int x, int y, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      Put(x + i, y + j, ((i / 8 + j / 8) & 1) ? Rgb{96, 96, 104} : Rgb{72, 72, 80});
}

void Picture::Draw(const PackImage& image, const std::vector<Rgb>& palette, int x, int y, int scale,
                   int transparent) {
  for (int j = 0; j < image.Height; ++j) {
    for (int i = 0; i < image.Width; ++i) {
      uint8_t v = image.Pixels[static_cast<size_t>(j) * image.Width + i];
      // Indices beyond the end of the palette are skipped too, since they have no colour to draw.
      if (v == transparent || v >= palette.size()) continue;
      Fill(x + i * scale, y + j * scale, scale, scale, palette[v]);
    }
  }
}

void Picture::Text(const std::string& text, double x, double y, double cap, double stroke, Rgb c) {
  sprites::TextStyle style;
  style.Cap = cap;
  style.Stroke = stroke;
  sprites::Shape shape = sprites::TextShape(text, x, y, style);
  int x1 = static_cast<int>(x + sprites::TextWidth(text, style)) + 2;
  // The shape's value at a pixel centre serves as a signed distance to the outline, negative
  // inside: -0.5 or less covers the pixel fully, 0 half, 0.5 or more not at all. This gives the
  // letters smooth edges.
  for (int j = static_cast<int>(y - stroke - 1); j < y + cap * 1.5 + stroke; ++j)
    for (int i = static_cast<int>(x) - 2; i < x1; ++i)
      if (double cover = sprites::Clamp01(0.5 - shape(i + 0.5, j + 0.5)); cover > 0)
        Blend(i, j, c, cover);
}

// Copies every pixel; unlike Canvas::Paste, no value counts as transparent.
void Picture::Paste(const Picture& other, int x, int y) {
  for (int j = 0; j < other.height_; ++j)
    for (int i = 0; i < other.width_; ++i) {
      const uint8_t* p = &other.rgb_[(static_cast<size_t>(j) * other.width_ + i) * 3];
      Put(x + i, y + j, {p[0], p[1], p[2]});
    }
}

// Whole-number division repeats each source pixel: with factor 2, columns 0 and 1 both read source
// column 0. The factor must be at least 1.
Picture Picture::Scaled(int factor) const {
  Picture out(width_ * factor, height_ * factor, {0, 0, 0});
  for (int y = 0; y < out.height_; ++y)
    for (int x = 0; x < out.width_; ++x) {
      const uint8_t* p = &rgb_[(static_cast<size_t>(y / factor) * width_ + x / factor) * 3];
      out.Put(x, y, {p[0], p[1], p[2]});
    }
  return out;
}

bool Picture::Save(const std::string& path, std::string* error) const {
  host::PNG_PICTURE picture;
  picture.Width = width_;
  picture.Height = height_;
  // The writer gets a pointer to this picture's own bytes, not a copy.
  picture.Pixels = rgb_.data();
  if (host::WritePng(path, picture, error)) return true;
  *error = "cannot write " + path + ": " + *error;
  return false;
}

}  // namespace preview
