// One play tick (everything AppIdle does but the present, which goes to a
// backend that drops it) with the busiest scene the rules draw: the whole
// formation, both shields, the cannon and its shot, the alien shot, the bonus
// ship and its shot, and an explosion. Against it, the same frame composed with
// SDL_BlitSurface from the same images held as 8-bit SDL surfaces, colour-keyed
// with RLE acceleration (the background copied plain, the status line's text
// taken as one more keyed image). Both sides must give the same bytes first.
//
// Naming as in bench_blit.cpp: "PlayTick/ours" and "PlayTick/SDL_RLE".
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "app/COLORS.h"
#include "app/Zorvites.h"
#include "app/resource.h"
#include "app/snapshot.h"
#include "host/null/backend_null.h"
#include "host/window.h"

namespace {

constexpr int kSide = 500;

// A host whose clock stands still unless the bench moves it, and whose present
// does nothing.
class FrameHost : public host::NullBackend {
 public:
  DWORD Now = 1000;
  bool OpenWindow(const host::WindowSetup&) override { return true; }
  DWORD Milliseconds() override { return Now; }
  int64_t Seconds() override { return 1000000000; }
};

// A new game with everything on screen at once, none of it touching anything
// else in the tick: the formation low enough for the bonus ship, which has
// counted past every threshold; three shots in flight; an explosion at frame 3.
void SetBusyScene() {
  WndProc(nullptr, WM_COMMAND, IDM_NEW, 0);
  KeyBuff[0] = KeyBuff[1] = 0;
  HeroStat.ShipX = 350;
  HeroStat.AmmoX = 252;
  HeroStat.AmmoY = 300;
  Aliens.ArrayX = 100;
  Aliens.ArrayY = 60;
  Aliens.Counter = 1;
  Aliens.AmmoX = 170;
  Aliens.AmmoY = 240;
  BonusAli.XPos = 150;
  BonusAli.Counter = 60;
  BonusAli.AmmoX = 460;
  BonusAli.AmmoY = 120;
  Explode.ExplodeX = 150;
  Explode.ExplodeY = 320;
  Explode.Frame = 3;
}

// The game with its window objects and real images, in the build's data folder.
struct GameRun {
  FrameHost* Host = nullptr;
  std::optional<GameSnapshot> Start;  // taken once the scene is set
  bool Ready = false;

  GameRun() {
    auto backend = std::make_unique<FrameHost>();
    Host = backend.get();
    host::SetActiveBackend(std::move(backend));
    if (chdir(ZORVITES_BUILD_DATA) != 0) return;
    WndProc(nullptr, WM_CREATE, 0, 0);
    SetBusyScene();
    OldTime = NewTime = static_cast<int>(Host->Now);
    Host->Now += 5;  // every AppIdle from the saved records runs one tick
    Start.emplace();
    Ready = SprDrv && Misc && PurpleA && Bonus && Explosion && Sheild && AlienAmmo;
  }
  ~GameRun() {
    WndProc(nullptr, WM_DESTROY, 0, 0);
    host::SetActiveBackend(nullptr);
  }
  void Tick() {
    Start->Restore();
    AppIdle(nullptr);
  }
};

SDL_Palette* SharedPalette() {
  static SDL_Palette* palette = [] {
    SDL_Palette* made = SDL_AllocPalette(256);
    SDL_Color colors[256];
    for (int i = 0; i < 256; ++i)
      colors[i] = SDL_Color{SprDrv->ColorTable[i].rgbRed, SprDrv->ColorTable[i].rgbGreen,
                            SprDrv->ColorTable[i].rgbBlue, 255};
    SDL_SetPaletteColors(made, colors, 0, 256);
    return made;
  }();
  return palette;
}

// An 8-bit SDL surface of `width` x `height` bytes read `pitch` apart, sharing
// one palette with every other so that SDL copies indices unchanged; keyed on
// index 0 with RLE unless it is the opaque background.
SDL_Surface* Surface(const BYTE* bytes, int width, int height, int pitch, bool keyed) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_SetSurfacePalette(surface, SharedPalette());
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<BYTE*>(surface->pixels) + y * surface->pitch, bytes + y * pitch,
                size_t(width));
  if (keyed) {
    SDL_SetColorKey(surface, SDL_TRUE, 0);
    SDL_SetSurfaceRLE(surface, 1);
  }
  return surface;
}

SDL_Surface* FromDib(const DIB& dib, bool keyed) {
  int width = dib.Info.biWidth, height = std::abs(dib.Info.biHeight);
  return Surface(static_cast<const BYTE*>(dib.hBits), width, height, (width + 3) & ~3, keyed);
}

// The status line's text alone, drawn as the tick draws it onto an empty
// surface, and cut to the rows and columns it covers.
SDL_Surface* StatusText(SDL_Rect* at) {
  MEM_DC text(kSide, kSide);
  std::memcpy(text.ColorTable, SprDrv->ColorTable, sizeof text.ColorTable);
  std::memset(text.Surface, 0, size_t(text.StorageWidth()) * kSide);
  text.SetFont(15, 21, BLUE);
  text.DisplayText(Game.Score, 250, 480);
  text.DisplayText(Game.Level, 450, 480);
  text.DisplayText(Game.Lives, 155, 477);
  text.DeleteFont();
  int left = kSide, top = kSide, right = -1, bottom = -1;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (text.Surface[y * text.StorageWidth() + x]) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) return nullptr;
  *at = SDL_Rect{left, top, right - left + 1, bottom - top + 1};
  return Surface(text.Surface + top * text.StorageWidth() + left, at->w, at->h, text.StorageWidth(),
                 true);
}

// The frame the tick just drew, as a list of SDL blits in the tick's order,
// read from the records as the tick left them.
struct SdlFrame {
  struct Blit {
    SDL_Surface* Image;
    SDL_Rect At;
  };
  std::vector<SDL_Surface*> Owned;
  std::vector<Blit> Blits;
  SDL_Surface* Target = nullptr;

  void Add(const DIB& dib, int x, int y, bool keyed = true) {
    Owned.push_back(FromDib(dib, keyed));
    Blits.push_back({Owned.back(), SDL_Rect{x, y, 0, 0}});
  }
  SdlFrame() {
    Target = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_SetSurfacePalette(Target, SharedPalette());
    Add(BackGround, 0, 0, false);
    Add(HeroAmmo[HeroStat.AmmoFrame], HeroStat.AmmoX, HeroStat.AmmoY);
    Add(Bonus[BonusAli.Frame], BonusAli.XPos, 0);
    Add(Bonus[BonusAli.AmmoFrm], BonusAli.AmmoX, BonusAli.AmmoY);
    DIB* rows[3] = {PurpleA, GreenA, YellowA};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 6; ++c)
        Add(rows[r][Aliens.CurFrame], Aliens.ArrayX + 50 * c, Aliens.ArrayY + 50 * r);
    Add(AlienAmmo[Aliens.AmmoFrm], Aliens.AmmoX, Aliens.AmmoY);
    Add(Misc[0], 0, 420);
    Add(HeroShip, HeroStat.ShipX, 350);
    Add(Sheild[Sheilds[0].HitCount], 50, 300);
    Add(Sheild[Sheilds[1].HitCount], 400, 300);
    Add(Explosion[Explode.Frame - 1], Explode.ExplodeX, Explode.ExplodeY);
    SDL_Rect textAt;
    if (SDL_Surface* text = StatusText(&textAt)) {
      Owned.push_back(text);
      Blits.push_back({text, textAt});
    }
  }
  ~SdlFrame() {
    for (SDL_Surface* surface : Owned) SDL_FreeSurface(surface);
    SDL_FreeSurface(Target);
  }
  void Compose() {
    for (Blit& blit : Blits) {
      SDL_Rect at = blit.At;  // SDL writes the clipped rectangle back
      SDL_BlitSurface(blit.Image, nullptr, Target, &at);
    }
  }
};

// The game, one tick run, and the SDL frame of what that tick drew.
struct Scene {
  GameRun Play;
  std::unique_ptr<SdlFrame> Sdl;
  const char* Error = nullptr;

  Scene() {
    if (!Play.Ready) {
      Error = "no game data in " ZORVITES_BUILD_DATA;
      return;
    }
    Play.Tick();
    Sdl = std::make_unique<SdlFrame>();
    Sdl->Compose();
    const BYTE* ours = SprDrv->Surface;
    const BYTE* theirs = static_cast<const BYTE*>(Sdl->Target->pixels);
    for (int y = 0; y < kSide && !Error; ++y)
      if (std::memcmp(ours + y * SprDrv->StorageWidth(), theirs + y * Sdl->Target->pitch, kSide))
        Error = "the play tick's frame and SDL's differ";
  }
};

Scene& TheScene() {
  static Scene* scene = new Scene;  // kept to the end: the game's objects live in globals
  return *scene;
}

void PlayTickOurs(benchmark::State& state) {
  Scene& scene = TheScene();
  if (scene.Error) return state.SkipWithError(scene.Error);
  for (auto _ : state) {
    scene.Play.Tick();
    benchmark::ClobberMemory();
  }
}

void PlayTickSdl(benchmark::State& state) {
  Scene& scene = TheScene();
  if (scene.Error) return state.SkipWithError(scene.Error);
  for (auto _ : state) {
    scene.Sdl->Compose();
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(PlayTickOurs)->Name("PlayTick/ours");
BENCHMARK(PlayTickSdl)->Name("PlayTick/SDL_RLE");
