// The text service on SDL2_ttf: the game's bold face at any cell height and
// average character width, drawn from cached coverage masks into 8-bit
// surfaces. Every size is opened once and every glyph rendered once, so
// drawing opens no file. Main thread only; no video subsystem needed.
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/gdi.h"

namespace {

const char kFacePath[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kSystemCellHeight = 16;
constexpr int kLargestSize = 400;  // cell heights and widths beyond this are cut to it

// A glyph as a mask of the pixels it sets, placed relative to the pen and the
// top of the cell.
struct Glyph {
  int Left = 0;  // first mask column, relative to the pen
  int Top = 0;   // first mask row, relative to the top of the cell
  int Width = 0;
  int Height = 0;
  int Advance = 0;  // unscaled: pens move in the face's own pixels
  std::vector<BYTE> Mask;
};

struct Font {
  int PointSize = 0;
  int CellHeight = 0;
  double Scale = 1;  // horizontal: requested average width / natural average width
  TTF_Font* Face = nullptr;
  std::unique_ptr<Glyph> Glyphs[256];
};

struct TextState {
  bool Tried = false;
  TTF_Font* Probe = nullptr;       // measures point sizes; never renders
  std::map<int, TTF_Font*> Faces;  // one per point size
  std::map<std::pair<int, int>, std::unique_ptr<Font>> Fonts;  // by (cell height, width)
  std::unordered_set<const Font*> Live;
};

TextState& State() {
  static TextState* state = new TextState;  // fonts stay open for the whole run
  return *state;
}

TTF_Font* OpenFace(int pointSize) {
  TTF_Font* face = TTF_OpenFont(kFacePath, pointSize);
  if (!face)
    std::fprintf(stderr, "Zorvites: cannot read the font %s: %s\n", kFacePath, TTF_GetError());
  return face;
}

// True once the library and the face can be used.
bool Ready() {
  TextState& state = State();
  if (!state.Tried) {
    state.Tried = true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
      std::fprintf(stderr, "Zorvites: text is not available: %s\n", TTF_GetError());
      return false;
    }
    state.Probe = OpenFace(18);
  }
  return state.Probe != nullptr;
}

int CellHeightAt(int pointSize) {
  TTF_SetFontSize(State().Probe, pointSize);
  return TTF_FontHeight(State().Probe);
}

// The largest point size whose cell is no taller than `height`.
int PointSizeForCell(int height) {
  int size = std::max(1, height * 6 / 7);
  while (size > 1 && CellHeightAt(size) > height) --size;
  while (CellHeightAt(size + 1) <= height) ++size;
  return size;
}

TTF_Font* FaceAt(int pointSize) {
  TTF_Font*& face = State().Faces[pointSize];
  if (!face) face = OpenFace(pointSize);
  return face;
}

// The face's own average advance over the lower-case letters and the digits.
double NaturalAverageWidth(TTF_Font* face) {
  const char sample[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  int total = 0, count = 0;
  for (const char* c = sample; *c; ++c) {
    int advance = 0;
    if (TTF_GlyphMetrics32(face, Uint32(*c), nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
      total += advance;
      ++count;
    }
  }
  return count ? double(total) / count : 1;
}

// Turns the library's 8-bit rendering (glyph pixels non-zero, rows `pitch`
// apart, pen at column `origin`) into a mask stretched by `scale`.
void FillMask(const SDL_Surface* image, int origin, int rowShift, double scale, Glyph* glyph) {
  glyph->Left = int(std::floor(-origin * scale));
  int right = int(std::ceil((image->w - origin) * scale));
  glyph->Width = std::max(0, right - glyph->Left);
  glyph->Height = image->h;
  glyph->Top = -rowShift;
  glyph->Mask.assign(size_t(glyph->Width) * glyph->Height, 0);
  const BYTE* pixels = static_cast<const BYTE*>(image->pixels);
  for (int column = 0; column < glyph->Width; ++column) {
    int source = int(std::floor((glyph->Left + column + 0.5) / scale)) + origin;
    if (source < 0 || source >= image->w) continue;
    for (int row = 0; row < image->h; ++row)
      glyph->Mask[size_t(row) * glyph->Width + column] = pixels[row * image->pitch + source] != 0;
  }
}

std::unique_ptr<Glyph> RenderGlyph(const Font& font, BYTE code) {
  auto glyph = std::make_unique<Glyph>();
  if (code < 32 || (code >= 127 && code < 160) || !TTF_GlyphIsProvided32(font.Face, code))
    return glyph;  // no glyph and no advance
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(font.Face, code, &minX, nullptr, nullptr, &maxY, &glyph->Advance);
  SDL_Surface* image = TTF_RenderGlyph32_Solid(font.Face, code, SDL_Color{255, 255, 255, 255});
  if (!image) return glyph;  // a glyph without ink, such as the space
  SDL_LockSurface(image);
  // The library grows the image for glyphs that leave the cell: at the top
  // for those reaching above the ascent, else at the bottom.
  int growth = image->h - TTF_FontHeight(font.Face);
  int rowShift = (growth > 0 && maxY > TTF_FontAscent(font.Face)) ? growth : 0;
  FillMask(image, std::max(0, -minX), rowShift, font.Scale, glyph.get());
  SDL_UnlockSurface(image);
  SDL_FreeSurface(image);
  return glyph;
}

const Glyph& GlyphOf(Font& font, BYTE code) {
  std::unique_ptr<Glyph>& glyph = font.Glyphs[code];
  if (!glyph) glyph = RenderGlyph(font, code);
  return *glyph;
}

// Sets the glyph's pixels inside both the cell rows and the target.
void DrawGlyph(const Glyph& glyph, long long left, long long cellTop, int cellHeight,
               BYTE colorIndex, const SURFACE_TARGET& target) {
  long long top = cellTop + glyph.Top;  // target row of the first mask row
  long long rowFrom = std::max({0LL, -(long long)glyph.Top, -top});
  long long rowTo =
      std::min({(long long)glyph.Height, (long long)cellHeight - glyph.Top, target.Height - top});
  long long columnFrom = std::max(0LL, -left);
  long long columnTo = std::min((long long)glyph.Width, target.Width - left);
  for (long long row = rowFrom; row < rowTo; ++row) {
    const BYTE* mask = glyph.Mask.data() + row * glyph.Width;
    BYTE* dest = target.Pixels + (top + row) * target.Pitch;
    for (long long column = columnFrom; column < columnTo; ++column)
      if (mask[column]) dest[left + column] = colorIndex;
  }
}

}  // namespace

// The face is always the game's bold one, so the weight changes nothing. A
// height of 0 means the system font's; a negative height is the size of the
// letters themselves (the point size), as with the platform's fonts.
HFONT HostCreateFont(int height, int width, int weight) {
  (void)weight;
  if (!Ready()) return nullptr;
  height = std::clamp(height == 0 ? kSystemCellHeight : height, -kLargestSize, kLargestSize);
  width = std::clamp(width, 0, kLargestSize);
  TextState& state = State();
  std::unique_ptr<Font>& font = state.Fonts[{height, width}];
  if (font) return font.get();
  auto made = std::make_unique<Font>();
  made->PointSize = height > 0 ? PointSizeForCell(height) : -height;
  made->Face = FaceAt(made->PointSize);
  if (!made->Face) return nullptr;
  made->CellHeight = height > 0 ? height : TTF_FontHeight(made->Face);
  if (width > 0) made->Scale = width / NaturalAverageWidth(made->Face);
  font = std::move(made);
  state.Live.insert(font.get());
  return font.get();
}

// The stock font: the bold face with a 16-pixel cell at its natural width.
HFONT HostSystemFont() { return HostCreateFont(kSystemCellHeight, 0, FW_BOLD); }

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  if (!font) return nullptr;
  return HostCreateFont(font->lfHeight, font->lfWidth, font->lfWeight);
}

void HostDrawText(HFONT font, const char* text, int length, int x, int y, BYTE colorIndex,
                  const SURFACE_TARGET& target) {
  auto* chosen = static_cast<Font*>(font);
  if (!chosen || !text || !target.Pixels || !State().Live.count(chosen)) return;
  long pen = 0;  // in the face's own pixels
  for (int i = 0; i < length; ++i) {
    const Glyph& glyph = GlyphOf(*chosen, BYTE(text[i]));
    long long left = x + std::llround(pen * chosen->Scale) + glyph.Left;
    DrawGlyph(glyph, left, y, chosen->CellHeight, colorIndex, target);
    pen += glyph.Advance;
  }
}
