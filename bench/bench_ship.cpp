// The title's 3D ship per tick: the transform, Project and DrawObject (with its
// depth sort) on the game's model "Ship.3-d" from the build's data, or on a
// generated 80-face ball (ball_model.h) when that file is missing. The aim is
// under 2% of the 5 ms tick. Beside it, SDL_RenderGeometry on a software
// renderer fills the same projected, shaded faces into a 500 x 500 surface:
// the peer ratio, once against the whole tick and once against our filler alone.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ball_model.h"
#include "gfx/MEMDC.h"
#include "render3d/DRAWPOLY.h"
#include "render3d/LOADPOLY.h"
#include "render3d/MATH3D.h"
#include "render3d/title_view.h"

#ifndef ZORVITES_BUILD_DATA
#define ZORVITES_BUILD_DATA "data"
#endif

namespace {

constexpr int kSide = 500;
constexpr double kTickNs = 5e6;            // 200 ticks per second
constexpr double kAimNs = 0.02 * kTickNs;  // 2% of a tick
constexpr int kFrames = 64;                // angles the fill benchmarks cycle through

struct ObjectDeleter {
  void operator()(OBJECT* obj) const { FreeObject(obj); }
};

// The game's model when the build made one, else the ball (written to a
// scratch file and read back through LoadObject).
struct ShipModel {
  std::unique_ptr<OBJECT, ObjectDeleter> Obj;
  std::string Label;

  ShipModel() {
    std::string path = std::string(ZORVITES_BUILD_DATA) + "/Ship.3-d";
    if (access(path.c_str(), R_OK) == 0) {
      Obj.reset(LoadObject(path.c_str()));
      Label = "Ship.3-d";
    }
    if (!Obj) {
      char scratch[] = "/tmp/zorvites_ball_XXXXXX";
      int fd = mkstemp(scratch);
      std::string text = ball_model::ModelText(ball_model::MakeBall(8, 10));
      if (fd >= 0 && write(fd, text.data(), text.size()) == ssize_t(text.size())) {
        Obj.reset(LoadObject(scratch));
        Label = "generated ball";
      }
      if (fd >= 0) close(fd);
      unlink(scratch);
    }
    if (Obj) Label += ", " + std::to_string(Obj->NumPolygons) + " faces";
  }
};

ShipModel& Ship() {
  static ShipModel* ship = new ShipModel;
  return *ship;
}

// One title tick's 3D work at the given turn about y.
void TitleTick(MATRIX& mat, MEM_DC& dc, OBJECT* obj, float yAngle) {
  DrawTitleShip(&dc, &mat, obj, kTitleXAngle, yAngle, 0, kTitleTrans);
}

// The faces one tick draws: screen corners and the shaded colour, as
// DrawObject passes them to DrawPolygon.
struct Frame {
  std::vector<VERTEX> Vertices;
  std::vector<std::vector<VERTEX*>> Corners;
  std::vector<POLYGON> Faces;
  std::vector<SDL_Vertex> Triangles;  // the same faces as fans, for SDL
};

// Shades a face as DrawObject does; false when DrawObject would skip it.
bool Shade(POLYGON* poly, tagRGBQUAD* color) {
  if (poly->NumVertices < 3 || BackfaceCull(poly)) return false;
  for (int i = 0; i < poly->NumVertices; ++i)
    if (poly->Vertex[i]->zWorld < kNearDistance) return false;
  CalcPolyNormal(poly);
  Normalize(&poly->Normal);
  if (!(poly->Normal.Length > 0)) return false;
  VECTOR light{-1, 1, -3, 0};
  Normalize(&light);
  float illum = DotProduct(&poly->Normal, &light);
  if (illum < 0) illum = 0.2f;
  if (illum > 1) illum = 1;
  *color = tagRGBQUAD{BYTE(poly->Color.rgbBlue * illum), BYTE(poly->Color.rgbGreen * illum),
                      BYTE(poly->Color.rgbRed * illum), 0};
  return true;
}

std::vector<Frame> MakeFrames(OBJECT* obj) {
  std::vector<Frame> frames(kFrames);
  MATRIX mat;
  MEM_DC dc(kSide, kSide);
  for (int f = 0; f < kFrames; ++f) {
    TitleTick(mat, dc, obj, 0.1f * f);
    Frame& frame = frames[size_t(f)];
    frame.Vertices.assign(obj->Vertex, obj->Vertex + obj->NumVertices);
    for (int p = 0; p < obj->NumPolygons; ++p) {
      POLYGON poly = obj->Polygon[p];
      tagRGBQUAD color;
      if (!Shade(&poly, &color)) continue;
      std::vector<VERTEX*> corners;
      for (int i = 0; i < poly.NumVertices; ++i)
        corners.push_back(&frame.Vertices[size_t(poly.Vertex[i] - obj->Vertex)]);
      frame.Corners.push_back(std::move(corners));
      poly.Color = color;
      frame.Faces.push_back(poly);
      SDL_Color sdl{color.rgbRed, color.rgbGreen, color.rgbBlue, 255};
      auto at = [&](int i) {
        const VERTEX* v = frame.Corners.back()[size_t(i)];
        return SDL_Vertex{SDL_FPoint{float(v->xScreen), float(v->yScreen)}, sdl, SDL_FPoint{0, 0}};
      };
      for (int i = 1; i + 1 < poly.NumVertices; ++i) {
        frame.Triangles.push_back(at(0));
        frame.Triangles.push_back(at(i));
        frame.Triangles.push_back(at(i + 1));
      }
    }
    for (size_t i = 0; i < frame.Faces.size(); ++i) frame.Faces[i].Vertex = frame.Corners[i].data();
  }
  return frames;
}

std::vector<Frame>& Frames() {
  static std::vector<Frame>* frames = new std::vector<Frame>(MakeFrames(Ship().Obj.get()));
  return *frames;
}

// The peer: a 32-bit 500 x 500 surface with SDL's software renderer.
struct SdlTarget {
  SDL_Surface* Surface =
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* Renderer = Surface ? SDL_CreateSoftwareRenderer(Surface) : nullptr;
  ~SdlTarget() {
    if (Renderer) SDL_DestroyRenderer(Renderer);
    if (Surface) SDL_FreeSurface(Surface);
  }
  bool Draw(const Frame& frame) {
    return SDL_RenderGeometry(Renderer, nullptr, frame.Triangles.data(),
                              int(frame.Triangles.size()), nullptr, 0) == 0 &&
           SDL_RenderFlush(Renderer) == 0;
  }
  // Pixels that are not black.
  long Covered() {
    long count = 0;
    for (int y = 0; y < kSide; ++y) {
      auto* row =
          reinterpret_cast<uint32_t*>(static_cast<BYTE*>(Surface->pixels) + y * Surface->pitch);
      for (int x = 0; x < kSide; ++x) count += (row[x] & 0xFFFFFF) != 0;
    }
    return count;
  }
};

long Covered(const MEM_DC& dc) {
  long count = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) count += dc.Surface[y * dc.StorageWidth() + x] != 0;
  return count;
}

// Both fill about the same area (their rules for edge pixels differ).
bool SameCoverage(const Frame& frame) {
  MEM_DC dc(kSide, kSide);
  std::memset(dc.Surface, 0, size_t(dc.StorageWidth()) * kSide);
  for (const POLYGON& face : frame.Faces) {
    POLYGON copy = face;
    DrawPolygon(&dc, &copy, face.Color);
  }
  SdlTarget sdl;
  if (!sdl.Renderer || !sdl.Draw(frame)) return false;
  long ours = Covered(dc), theirs = sdl.Covered();
  return ours > 1000 && std::labs(ours - theirs) * 20 < theirs;
}

void ShipTickOurs(benchmark::State& state) {
  OBJECT* obj = Ship().Obj.get();
  if (!obj || obj->NumPolygons == 0) return state.SkipWithError("no model to draw");
  MATRIX mat;
  MEM_DC dc(kSide, kSide);
  float yAngle = 0;
  for (auto _ : state) {
    yAngle = float(double(yAngle) + 0.02);
    TitleTick(mat, dc, obj, yAngle);
    benchmark::DoNotOptimize(dc.Surface[kSide * kSide / 2]);
  }
  state.SetLabel(Ship().Label);
  state.counters["limit_ns"] = kAimNs;
  state.counters["tick_ns"] = kTickNs;  // scripts/bench shows the time as a share of it
}

void FillOurs(benchmark::State& state) {
  if (!Ship().Obj) return state.SkipWithError("no model to draw");
  std::vector<Frame>& frames = Frames();
  if (!SameCoverage(frames[0]))
    return state.SkipWithError("DrawPolygon and SDL cover different areas");
  MEM_DC dc(kSide, kSide);
  size_t f = 0;
  for (auto _ : state) {
    Frame& frame = frames[f++ % frames.size()];
    for (POLYGON& face : frame.Faces) DrawPolygon(&dc, &face, face.Color);
    benchmark::DoNotOptimize(dc.Surface[kSide * kSide / 2]);
  }
  state.SetLabel(Ship().Label);
}

void FillSdl(benchmark::State& state) {
  if (!Ship().Obj) return state.SkipWithError("no model to draw");
  std::vector<Frame>& frames = Frames();
  if (!SameCoverage(frames[0]))
    return state.SkipWithError("DrawPolygon and SDL cover different areas");
  SdlTarget sdl;
  if (!sdl.Renderer) return state.SkipWithError(SDL_GetError());
  size_t f = 0;
  for (auto _ : state) {
    if (!sdl.Draw(frames[f++ % frames.size()])) return state.SkipWithError(SDL_GetError());
    benchmark::DoNotOptimize(sdl.Surface->pixels);
  }
  state.SetLabel(Ship().Label);
}

}  // namespace

BENCHMARK(ShipTickOurs)->Name("ShipTick/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(FillSdl)->Name("ShipTick/SDL_RenderGeometry")->Unit(benchmark::kMicrosecond);
BENCHMARK(FillOurs)->Name("ShipFill/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(FillSdl)->Name("ShipFill/SDL_RenderGeometry")->Unit(benchmark::kMicrosecond);
