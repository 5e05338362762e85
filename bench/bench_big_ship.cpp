// The title's ship when its model is far larger than the game's own: balls of
// 16,000, 64,000 and 250,000 faces (about what a model file within its 16 MB
// limit can hold). The whole title tick on each, and the depth sort alone
// beside the bubble sort the renderer first had (tests/fixtures/depth_sort_reference.h),
// measured in the same run on the same turning ball.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ball_model.h"
#include "gfx/MEMDC.h"
#include "render3d/DRAWPOLY.h"
#include "render3d/MATH3D.h"
#include "render3d/title_view.h"
#include "tests/fixtures/depth_sort_reference.h"

namespace {

constexpr int kSide = 500;
constexpr double kTickNs = 5e6;  // 200 ticks per second
constexpr float kTurn = 0.02f;   // the title's turn about y per tick

// One ball per size, made on first use and kept for the run.
template <int Bands, int Segments>
ball_model::BallObject& Ball() {
  static auto* ball = new ball_model::BallObject(ball_model::MakeBall(Bands, Segments));
  return *ball;
}

std::string FacesLabel(const OBJECT& obj) {
  return "generated ball, " + std::to_string(obj.NumPolygons) + " faces";
}

// Moves every vertex to the title's view at the turn `yAngle` and projects it.
void Place(MATRIX& mat, MEM_DC& dc, OBJECT* obj, float yAngle) {
  PlaceTitleShip(&dc, &mat, obj, kTitleXAngle, yAngle, 0, kTitleTrans);
}

// The whole title tick: place, sort, shade and fill. `limitNs` is its aim.
template <int Bands, int Segments>
void TickOurs(benchmark::State& state, double limitNs) {
  OBJECT* obj = &Ball<Bands, Segments>().Obj;
  MATRIX mat;
  MEM_DC dc(kSide, kSide);
  float yAngle = 0;
  Place(mat, dc, obj, yAngle);
  SortPolygons(obj);  // the faces start in the order the last tick left
  for (auto _ : state) {
    yAngle += kTurn;
    Place(mat, dc, obj, yAngle);
    DrawObject(&dc, obj);
    benchmark::DoNotOptimize(dc.Surface[kSide * kSide / 2]);
  }
  state.SetLabel(FacesLabel(*obj));
  state.counters["limit_ns"] = limitNs;
  state.counters["tick_ns"] = kTickNs;
}

// The depth sort alone, after each tick's turn (which is not timed); the faces
// come in the order the last tick's sort left, as they do on the title.
template <int Bands, int Segments>
void Sort(benchmark::State& state, void (*sort)(OBJECT*), double goal) {
  OBJECT* obj = &Ball<Bands, Segments>().Obj;
  MATRIX mat;
  MEM_DC dc(kSide, kSide);
  float yAngle = 0;
  Place(mat, dc, obj, yAngle);
  sort(obj);
  for (auto _ : state) {
    state.PauseTiming();
    yAngle += kTurn;
    Place(mat, dc, obj, yAngle);
    state.ResumeTiming();
    sort(obj);
    benchmark::DoNotOptimize(obj->Polygon[0].Distance);
  }
  state.SetLabel(FacesLabel(*obj));
  if (goal > 0) state.counters["goal"] = goal;
}

void SortOurs(OBJECT* obj) { SortPolygons(obj); }
void SortBubble(OBJECT* obj) { depth_sort_reference::BubbleSort(obj); }

// 100 x 160, 200 x 320 and 500 x 500 bands by segments. The sort's goal: at
// most a quarter of the bubble sort's time. The tick's aims: one game tick
// for 16,000 faces, and no more than in proportion to the faces beyond.
void Sort16kOurs(benchmark::State& state) { Sort<100, 160>(state, &SortOurs, 0); }
void Sort16kBubble(benchmark::State& state) { Sort<100, 160>(state, &SortBubble, 0.25); }
void Sort64kOurs(benchmark::State& state) { Sort<200, 320>(state, &SortOurs, 0); }
void Sort64kBubble(benchmark::State& state) { Sort<200, 320>(state, &SortBubble, 0.25); }
void Tick16k(benchmark::State& state) { TickOurs<100, 160>(state, kTickNs); }
void Tick64k(benchmark::State& state) { TickOurs<200, 320>(state, 4 * kTickNs); }
void Tick250k(benchmark::State& state) { TickOurs<500, 500>(state, 16 * kTickNs); }

}  // namespace

BENCHMARK(Sort16kOurs)->Name("ShipSort16k/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(Sort16kBubble)->Name("ShipSort16k/bubble sort")->Unit(benchmark::kMillisecond);
BENCHMARK(Sort64kOurs)->Name("ShipSort64k/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(Sort64kBubble)->Name("ShipSort64k/bubble sort")->Unit(benchmark::kMillisecond);
BENCHMARK(Tick16k)->Name("ShipTick16k/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(Tick64k)->Name("ShipTick64k/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(Tick250k)->Name("ShipTick250k/ours")->Unit(benchmark::kMillisecond);
