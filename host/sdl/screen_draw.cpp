// The drawing thread of the main window: it owns the SDL renderer, expands the
// latest frame through its colour table into a streaming texture, lets the
// renderer scale it into its place below the menu bar (square with black
// bars, stretched, or at a whole scale; sharp or nearest), draws the ImGui
// widgets and the note over it and shows the result, at most once per display
// refresh. All in the renderer's output pixels, which on a high-density screen
// are finer than window points.
#include <SDL.h>
#include <imgui.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "formats/expand.h"
#include "host/sdl/controls_help.h"
#include "host/sdl/dialog_window.h"
#include "host/sdl/menu_bar.h"
#include "host/sdl/note_overlay.h"
#include "host/sdl/screen.h"

namespace host::sdl {

namespace {

using Clock = std::chrono::steady_clock;

// The class background of the main window: light grey.
constexpr Uint8 kBackgroundGrey = 192;

SDL_Rect ToSdlRect(const RECT& rect) {
  return SDL_Rect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

SDL_Rect ToSdlRect(const ViewRect& rect) {
  return SDL_Rect{rect.X, rect.Y, rect.Width, rect.Height};
}

// Nearest-neighbour scaling unless a texture asks otherwise, and no vsync:
// nothing may wait for the display.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
#ifdef __EMSCRIPTEN__
  // In a page the drawing thread is a worker, which cannot draw with the
  // canvas's WebGL context: only the software renderer works there.
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
#else
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer;
#endif
}

// Drawing yields to the game's thread: a tick that wakes up must find a core at
// once. Threads the renderer starts (a software rasterizer's) inherit this.
// A page's workers have no priorities: there the drawing thread is left as it is.
void LowerThreadPriority() {
#ifndef __EMSCRIPTEN__
  constexpr int kDrawingNice = 10;
  pid_t thread = static_cast<pid_t>(syscall(SYS_gettid));
  setpriority(PRIO_PROCESS, static_cast<id_t>(thread), kDrawingNice);
#endif
}

}  // namespace

bool Screen::StartDrawing(std::string* error) {
  stop_ = false;
  started_ = false;
  startedOk_ = false;
  drawing_ = std::thread([this, error] { DrawingThread(error); });
  std::unique_lock<std::mutex> hold(frameLock_);
  wake_.wait(hold, [this] { return started_; });
  bool ok = startedOk_;
  hold.unlock();
  if (!ok) drawing_.join();
  return ok;
}

// Waits for the drawing thread to end, without a time limit: the window, the
// ImGui context and everything else the thread uses may be destroyed only
// after it. The thread never waits for anything the caller may hold: it gives
// up waiting for the UI lock once it is asked to stop.
void Screen::StopDrawing() {
  if (!drawing_.joinable()) return;
  {
    std::lock_guard<std::mutex> hold(frameLock_);
    stop_ = true;
  }
  wake_.notify_all();
  drawing_.join();
}

void Screen::DrawingThread(std::string* error) {
  LowerThreadPriority();
  bool ok = false;
  {
    auto hold = LockUi();
    // The renderer is made here so that its drawing context belongs to this thread.
    renderer_ = CreateRenderer(window_);
    if (!renderer_) {
      *error = std::string("cannot draw into the window: ") + SDL_GetError();
    } else if (!ui_.Attach(window_, renderer_)) {
      *error = "cannot start the menu bar";
    } else {
      SDL_RendererInfo info;
      if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
      ok = true;
    }
  }
  {
    std::lock_guard<std::mutex> hold(frameLock_);
    started_ = true;
    startedOk_ = ok;
  }
  wake_.notify_all();
  if (ok) DrawLoop();
  ReleaseDrawing();
}

// The drawing thread's last act. The game's thread is waiting to join it (asked
// to stop, or after a failed start) and touches nothing of the UI meanwhile,
// and may hold the UI lock while it waits: so this takes no lock.
void Screen::ReleaseDrawing() {
  ui_.Detach();
  bitmaps_.Clear();
  scaler_.Clear();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

void Screen::DrawLoop() {
  Clock::time_point next = Clock::now();
  for (;;) {
    {
      std::unique_lock<std::mutex> hold(frameLock_);
      wake_.wait(hold, [this] { return stop_ || fresh_ || uiDirty_ || keepDrawing_; });
      // At most once per refresh; a stop ends the wait at once.
      if (wake_.wait_until(hold, next, [this] { return stop_; })) return;
    }
    // The drawing's own time, from the moment it has the UI lock: a wait for
    // the lock (the game's thread holds it through a message box) is no work,
    // and counted as work it held the next drawing back as long again.
    Clock::time_point start;
    if (!DrawOnce(&start)) return;
    Clock::time_point end = Clock::now();
    drawNanoseconds_ += std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
    // Never busier than half the time, so that the game's thread always finds
    // the UI lock free soon.
    auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval_));
    next = std::max(start + interval, end + (end - start));
  }
}

// The UI lock for one drawing, or false once the drawing is asked to stop
// while it waits: the game's thread may be holding the lock as it stops us.
bool Screen::LockUiUnlessStopping(UiLock* hold) {
  constexpr auto kStopCheck = std::chrono::milliseconds(20);
  while (!hold->try_lock_for(kStopCheck)) {
    std::lock_guard<std::mutex> frame(frameLock_);
    if (stop_) return false;
  }
  return true;
}

bool Screen::DrawOnce(std::chrono::steady_clock::time_point* started) {
  {
    std::lock_guard<std::mutex> hold(frameLock_);
    if (fresh_) {
      std::swap(current_, pending_);
      fresh_ = false;
      hasFrame_ = true;
      uploadDue_ = true;
    }
    uiDirty_ = false;
  }
  UiLock hold(uiLock_, std::defer_lock);
  if (!LockUiUnlessStopping(&hold)) return false;
  *started = Clock::now();
  UploadFrame();
  SDL_SetRenderDrawColor(renderer_, kBackgroundGrey, kBackgroundGrey, kBackgroundGrey, 255);
  SDL_RenderClear(renderer_);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  DrawGameView(width, height);
  DrawUi(PictureRect(width, height));
  SDL_RenderPresent(renderer_);
  ++framesShown_;
  return true;
}

void Screen::UploadFrame() {
  if (!uploadDue_) return;
  uploadDue_ = false;
  const SurfaceCopy& picture = current_.Picture;
  if (!texture_ || textureWidth_ != picture.Width || textureHeight_ != picture.Height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 picture.Width, picture.Height);
    textureWidth_ = texture_ ? picture.Width : 0;
    textureHeight_ = texture_ ? picture.Height : 0;
    if (!texture_) return;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  uint32_t lookup[256];
  BuildColorLookup(picture.Colors, lookup);
  ExpandIndices(picture.Pixels.data(), picture.Width, picture.Width, picture.Height, lookup,
                static_cast<uint32_t*>(pixels), pitch / 4);
  SDL_UnlockTexture(texture_);
  textureChanged_ = true;
}

ViewRect Screen::PictureRect(int outputWidth, int outputHeight) const {
  int bar = MenuBarPixels(outputHeight);
  ViewRect fit = FitView(outputWidth, std::max(0, outputHeight - bar), viewWidth_, viewHeight_,
                         fit_, integerScale_);
  fit.Y += bar;
  return fit;
}

// The game drew into its whole client area; its picture goes into the part
// of the area the fit gives it, and the rest of the area shows black bars.
void Screen::DrawGameView(int outputWidth, int outputHeight) {
  if (!hasFrame_ || !texture_) return;
  int bar = MenuBarPixels(outputHeight);
  SDL_Rect area{0, bar, outputWidth, std::max(0, outputHeight - bar)};
  ViewRect fit = PictureRect(outputWidth, outputHeight);
  const RECT& given = current_.Dest;
  ViewRect placed = CarryRect(given.left, given.top, given.right, given.bottom, current_.AreaWidth,
                              current_.AreaHeight, fit);
  SDL_Rect src = ToSdlRect(current_.Src);
  SDL_Rect dest = ToSdlRect(placed);
  SDL_Rect view = ToSdlRect(fit);
  if (src.w <= 0 || src.h <= 0 || dest.w <= 0 || dest.h <= 0 || view.w <= 0) return;
  SharpScaler::Source source = scaler_.Prepare(renderer_, texture_, textureWidth_, textureHeight_,
                                               src, dest, filter_, textureChanged_);
  textureChanged_ = false;
  SDL_Rect from{source.X, source.Y, source.Width, source.Height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_, &area);
  SDL_RenderSetClipRect(renderer_, &view);
  SDL_RenderCopy(renderer_, source.Texture, &from, &dest);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// The menu bar and the dialog follow the window's current size. The notes
// are left out while anything the player reads or chooses from is open.
void Screen::DrawUi(const ViewRect& picture) {
  float scale = UiScale();
  ui_.SetScale(scale);
  // The pad goes through an open menu; it never reaches ImGui otherwise, so
  // that steering and firing open nothing (a dialog takes the pad itself).
  ui_.BeginFrame(dialog_ == nullptr && menu_ && menu_->IsOpen());
  if (menu_ && !menu_->Empty()) {
    menu_->Draw([this](UINT id) { chosen_.push_back(id); }, dialog_ == nullptr && !help_);
  }
  NoteArea area{float(picture.X), float(picture.Y), float(picture.Width), float(picture.Height)};
  if (dialog_) {
    DialogLook look;
    look.Font = ui_.DialogFont();
    look.Scale = scale;
    look.ClientTop = float(MenuBarPoints());
    if (IsFullscreen()) {
      ImVec2 perPoint = ImGui::GetIO().DisplayFramebufferScale;
      look.PictureMin[0] = float(picture.X) / perPoint.x;
      look.PictureMin[1] = float(picture.Y) / perPoint.y;
      look.PictureMax[0] = float(picture.X + picture.Width) / perPoint.x;
      look.PictureMax[1] = float(picture.Y + picture.Height) / perPoint.y;
    }
    look.Renderer = renderer_;
    look.Bitmaps = &bitmaps_;
    DrawDialogWindow(*dialog_, look);
  } else if (help_) {
    DrawControlsHelp(*help_, ui_.DialogFont(), area);
  }
  bool menuOpen = menu_ && menu_->IsOpen();
  if (!dialog_ && !help_ && !menuOpen) DrawNoteOverlay(notes_, area);
  ui_.EndFrame();
  keepDrawing_ = dialog_ != nullptr || help_ != nullptr || menuOpen;
}

}  // namespace host::sdl
