// The surface's blits and the present's expansion against SDL's blitters on
// the same 8-bit data: a 50 x 50 sprite with index 0 transparent (SDL with and
// without RLE), the 500 x 500 background copy, and the 8 -> 32 bit expansion.
// Each pair first checks that both sides give the same bytes.
//
// Naming: "Case/ours" and "Case/<peer>"; a peer's "goal" counter is the
// largest ratio ours / peer that meets the aim (scripts/bench prints them).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "formats/expand.h"
#include "formats/halftone.h"
#include "gfx/MEMDC.h"

namespace {

constexpr int kSide = 500;
constexpr int kSprite = 50;
constexpr int kSpriteX = 225, kSpriteY = 175;

// A round body with eyes, legs and holes: about half of it opaque, with runs
// of every length, as the game's sprites have.
BYTE SpritePixel(int x, int y) {
  double dx = (x - 24.5) / 24.0, dy = (y - 22.0) / 18.0;
  bool body = dx * dx + dy * dy < 1.0;
  bool eye = (std::abs(x - 15) < 4 || std::abs(x - 34) < 4) && std::abs(y - 16) < 4;
  bool leg = y >= 38 && (x / 6) % 2 == 0 && x > 4 && x < 46;
  if (eye) return 0;
  if (!body && !leg) return 0;
  return BYTE(10 + (x * 7 + y * 3) % 236);
}

std::vector<BYTE> MakeBackground(int storage) {
  std::vector<BYTE> bytes(size_t(storage) * kSide);
  std::mt19937 random(11);
  for (BYTE& b : bytes) b = BYTE(random());
  return bytes;
}

SDL_Palette* HalftonePaletteForSdl() {
  static SDL_Palette* palette = [] {
    SDL_Palette* made = SDL_AllocPalette(256);
    SDL_Color colors[256];
    for (int i = 0; i < 256; ++i) {
      const PALETTEENTRY& e = HalftoneEntries()[i];
      colors[i] = SDL_Color{e.peRed, e.peGreen, e.peBlue, 255};
    }
    SDL_SetPaletteColors(made, colors, 0, 256);
    return made;
  }();
  return palette;
}

// An 8-bit SDL surface holding `bytes` (rows `pitch` apart), with the halftone
// palette, so that SDL copies indices unchanged between two such surfaces.
SDL_Surface* IndexedSurface(int width, int height, const BYTE* bytes, int pitch) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_SetSurfacePalette(surface, HalftonePaletteForSdl());
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<BYTE*>(surface->pixels) + y * surface->pitch, bytes + y * pitch, width);
  return surface;
}

bool SameRows(const BYTE* a, int pitchA, const BYTE* b, int pitchB, int rowBytes, int rows) {
  for (int y = 0; y < rows; ++y)
    if (std::memcmp(a + size_t(y) * pitchA, b + size_t(y) * pitchB, rowBytes) != 0) return false;
  return true;
}

// The sprite as a DIB and as an SDL surface, and a background drawn under both.
struct SpriteScene {
  std::vector<BYTE> SpriteBytes;
  DIB Sprite{};
  std::vector<BYTE> Background = MakeBackground(kSide);
  MEM_DC Dc{kSide, kSide};
  SDL_Surface* SdlSprite = nullptr;
  SDL_Surface* SdlTarget = nullptr;

  SpriteScene() {
    int pitch = (kSprite + 3) & ~3;
    SpriteBytes.assign(size_t(pitch) * kSprite, 0);
    for (int y = 0; y < kSprite; ++y)
      for (int x = 0; x < kSprite; ++x) SpriteBytes[y * pitch + x] = SpritePixel(x, y);
    Sprite.Info.biWidth = kSprite;
    Sprite.Info.biHeight = kSprite;
    Sprite.Info.biSizeImage = DWORD(SpriteBytes.size());
    Sprite.hBits = SpriteBytes.data();
    std::memcpy(Dc.Surface, Background.data(), Background.size());
    SdlSprite = IndexedSurface(kSprite, kSprite, SpriteBytes.data(), pitch);
    SdlTarget = IndexedSurface(kSide, kSide, Background.data(), kSide);
    SDL_SetColorKey(SdlSprite, SDL_TRUE, 0);
  }
  ~SpriteScene() {
    SDL_FreeSurface(SdlSprite);
    SDL_FreeSurface(SdlTarget);
  }
  void BlitSdl() {
    SDL_Rect at{kSpriteX, kSpriteY, kSprite, kSprite};
    SDL_BlitSurface(SdlSprite, nullptr, SdlTarget, &at);
  }
  bool Agree() {
    Dc.TransBlt(Sprite, kSpriteX, kSpriteY, 0);
    BlitSdl();
    return SameRows(Dc.Surface, kSide, static_cast<BYTE*>(SdlTarget->pixels), SdlTarget->pitch,
                    kSide, kSide);
  }
};

void TransBltOurs(benchmark::State& state) {
  SpriteScene scene;
  if (!scene.Agree()) return state.SkipWithError("TransBlt and SDL's colour-keyed blit differ");
  for (auto _ : state) {
    scene.Dc.TransBlt(scene.Sprite, kSpriteX, kSpriteY, 0);
    benchmark::ClobberMemory();
  }
}

void TransBltSdl(benchmark::State& state, bool rle, double goal) {
  SpriteScene scene;
  SDL_SetSurfaceRLE(scene.SdlSprite, rle ? 1 : 0);
  if (!scene.Agree()) return state.SkipWithError("TransBlt and SDL's colour-keyed blit differ");
  for (auto _ : state) {
    scene.BlitSdl();
    benchmark::ClobberMemory();
  }
  state.counters["goal"] = goal;
}

// The 500 x 500 background copied whole onto the surface.
struct BackgroundScene {
  std::vector<BYTE> Bytes = MakeBackground(kSide);
  DIB Image{};
  MEM_DC Dc{kSide, kSide};
  SDL_Surface* SdlImage = IndexedSurface(kSide, kSide, Bytes.data(), kSide);
  SDL_Surface* SdlTarget = nullptr;

  BackgroundScene() {
    Image.Info.biWidth = kSide;
    Image.Info.biHeight = kSide;
    Image.Info.biSizeImage = DWORD(Bytes.size());
    Image.hBits = Bytes.data();
    std::vector<BYTE> other(Bytes.size(), 7);
    SdlTarget = IndexedSurface(kSide, kSide, other.data(), kSide);
  }
  ~BackgroundScene() {
    SDL_FreeSurface(SdlImage);
    SDL_FreeSurface(SdlTarget);
  }
  void BlitSdl() {
    SDL_Rect at{0, 0, kSide, kSide};
    SDL_BlitSurface(SdlImage, nullptr, SdlTarget, &at);
  }
  bool Agree() {
    Dc.DibBlt(Image, 0, 0);
    BlitSdl();
    return SameRows(Dc.Surface, kSide, static_cast<BYTE*>(SdlTarget->pixels), SdlTarget->pitch,
                    kSide, kSide) &&
           std::memcmp(Dc.Surface, Bytes.data(), Bytes.size()) == 0;
  }
};

void DibBltOurs(benchmark::State& state) {
  BackgroundScene scene;
  if (!scene.Agree()) return state.SkipWithError("DibBlt and SDL's copy differ");
  for (auto _ : state) {
    scene.Dc.DibBlt(scene.Image, 0, 0);
    benchmark::ClobberMemory();
  }
}

void DibBltSdl(benchmark::State& state) {
  BackgroundScene scene;
  if (!scene.Agree()) return state.SkipWithError("DibBlt and SDL's copy differ");
  for (auto _ : state) {
    scene.BlitSdl();
    benchmark::ClobberMemory();
  }
  state.counters["goal"] = 1.0;
}

// The present's first step: 500 x 500 indices to ARGB8888 through the colour table.
struct ExpandScene {
  std::vector<BYTE> Indices = MakeBackground(kSide);
  RGBQUAD Table[256];
  uint32_t Lookup[256];
  std::vector<uint32_t> Ours = std::vector<uint32_t>(size_t(kSide) * kSide);
  SDL_Surface* SdlIndices = IndexedSurface(kSide, kSide, Indices.data(), kSide);
  SDL_Surface* SdlPixels =
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);

  ExpandScene() {
    HalftoneColorTable(Table);
    BuildColorLookup(Table, Lookup);
  }
  ~ExpandScene() {
    SDL_FreeSurface(SdlIndices);
    SDL_FreeSurface(SdlPixels);
  }
  void ExpandOurs() {
    ExpandIndices(Indices.data(), kSide, kSide, kSide, Lookup, Ours.data(), kSide);
  }
  void ExpandSdl() { SDL_BlitSurface(SdlIndices, nullptr, SdlPixels, nullptr); }
  bool Agree() {
    ExpandOurs();
    ExpandSdl();
    return SameRows(reinterpret_cast<BYTE*>(Ours.data()), kSide * 4,
                    static_cast<BYTE*>(SdlPixels->pixels), SdlPixels->pitch, kSide * 4, kSide);
  }
};

void ExpandOurs(benchmark::State& state) {
  ExpandScene scene;
  if (!scene.Agree()) return state.SkipWithError("ExpandIndices and SDL's 8 -> 32 blit differ");
  for (auto _ : state) {
    scene.ExpandOurs();
    benchmark::ClobberMemory();
  }
}

void ExpandSdl(benchmark::State& state) {
  ExpandScene scene;
  if (!scene.Agree()) return state.SkipWithError("ExpandIndices and SDL's 8 -> 32 blit differ");
  for (auto _ : state) {
    scene.ExpandSdl();
    benchmark::ClobberMemory();
  }
  state.counters["goal"] = 1.0;
}

}  // namespace

BENCHMARK(TransBltOurs)->Name("TransBlt_50x50/ours");
BENCHMARK_CAPTURE(TransBltSdl, norle, false, 1.0)->Name("TransBlt_50x50/SDL_colorkey");
BENCHMARK_CAPTURE(TransBltSdl, rle, true, 1.5)->Name("TransBlt_50x50/SDL_colorkey_RLE");
BENCHMARK(DibBltOurs)->Name("DibBlt_500x500/ours");
BENCHMARK(DibBltSdl)->Name("DibBlt_500x500/SDL_copy");
BENCHMARK(ExpandOurs)->Name("Expand_500x500/ours");
BENCHMARK(ExpandSdl)->Name("Expand_500x500/SDL_8to32");
