// The main window on the game's thread: opening and closing it, its icon and
// view size, and handing frames, input and dialogs over to the drawing thread.
#include "host/sdl/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "host/sdl/menu_bar.h"
#include "host/sdl/ui_scale.h"

namespace host::sdl {

namespace {

// Owns the main window on the game's thread and passes work to the drawing thread. Open creates
// the window hidden and starts drawing; Show makes it visible, and Close undoes everything in
// reverse. Frames go through pending_ under frameLock_, followed by a wake-up, while calls that
// change the window itself take the UI lock. Sizes exist in two units, window points and output
// pixels, and the menu bar's height is converted between them so that the game's view is what
// remains below it.
double DisplayRefreshRate(SDL_Window* window) {
  SDL_DisplayMode mode;
  // SDL returns a negative index on failure; the first display is used then.
  int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    return std::clamp(double(mode.refresh_rate), 30.0, 240.0);
  }
  return 60.0;
}

}  // namespace

bool Screen::Open(const WindowSetup& setup, const ScreenSetup& mode, MenuBar* menu,
                  std::string* error) {
  // Recorded before anything can fail, since Close, also called on the failure path below, does
  // nothing away from the game's thread.
  gameThread_ = std::this_thread::get_id();
  menu_ = menu;
  int scale = std::max(1, mode.Scale);
  ui_.Create(float(scale));
  hasMenuBar_ = menu && !menu->Empty();
  int menuBarHeight = hasMenuBar_ ? ui_.MenuBarHeightAt(float(scale)) : 0;
  fallbackWidth_ = setup.ViewWidth * scale;
  fallbackHeight_ = setup.ViewHeight * scale;
  viewWidth_ = setup.ViewWidth;
  viewHeight_ = setup.ViewHeight;
  fit_ = mode.Fit;
  integerScale_ = mode.IntegerScale;
  filter_ = mode.Filter;
  bool sized = mode.Width > 0 && mode.Height > 0;
  int width = sized ? mode.Width : fallbackWidth_;
  // A requested size is taken as the whole window, bar included. Otherwise the bar is added to the
  // scaled view: 480 lines at scale 2 with a bar of 40 make 1000.
  int height = sized ? mode.Height : fallbackHeight_ + menuBarHeight;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(setup.Title ? setup.Title : "", SDL_WINDOWPOS_UNDEFINED,
                             SDL_WINDOWPOS_UNDEFINED, width, height, flags);
  if (!window_) {
    *error = std::string("cannot open the window: ") + SDL_GetError();
    // Drawing has not started and no window exists here, so the UI is all there is to undo.
    ui_.Destroy();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 120, (hasMenuBar_ ? ui_.MenuBarHeightAt(1.0f) : 0) + 60);
  // Seconds per refresh, between 1/240 and 1/30 because of the clamp; 1/60 when the display
  // reports no rate.
  interval_ = 1.0 / DisplayRefreshRate(window_);
  if (!StartDrawing(error)) {
    Close();
    return false;
  }
  return true;
}

void Screen::Close() {
  // Only the game's thread tears down: a teardown reached on another thread
  // (exit() called there) would destroy what the game's thread still uses.
  if (!OnGameThread()) return;
  // The drawing has to stop first, as it uses the UI and the window destroyed next.
  StopDrawing();
  ui_.Destroy();
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  shown_ = false;
  dialog_ = nullptr;
}

void Screen::Show() {
  if (!window_ || shown_) return;
  auto hold = LockUi();
  SDL_ShowWindow(window_);
  shown_ = true;
}

void Screen::SetIcon(const BITMAP_RESOURCE* icon) {
  if (!window_ || !icon) return;
  SDL_Surface* image = LoadBitmapResource(*icon);
  if (!image) {
    std::fprintf(stderr, "zorvites: no window icon: %s\n", SDL_GetError());
    return;
  }
  // Index 0 is transparent, as in every picture of the game.
  if (image->format->palette) SDL_SetColorKey(image, SDL_TRUE, 0);
  // Locked after the picture is loaded, so drawing is held up just for the window call.
  auto hold = LockUi();
  SDL_SetWindowIcon(window_, image);
  // SDL keeps its own copy of the icon, so the surface can be freed at once.
  SDL_FreeSurface(image);
}

float Screen::UiScale() const {
  if (!window_) return ui_.Scale();
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  int bar = hasMenuBar_ ? ui_.MenuBarHeightAt(1.0f) : 0;
  // Worked out from the window's current size at each call, so the scale follows a resize without
  // any stored state.
  return UiScaleFor(width, height, viewWidth_, viewHeight_, bar);
}

int Screen::MenuBarPoints() const { return hasMenuBar_ ? ui_.MenuBarHeightAt(UiScale()) : 0; }

int Screen::MenuBarPixels(int outputHeight) const {
  int bar = window_ ? MenuBarPoints() : 0;
  if (bar == 0) return 0;
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (height <= 0) return bar;
  // Points to pixels: a bar of 20 in a window 500 points high with 1000 output pixels is 40
  // pixels.
  return bar * outputHeight / height;
}

void Screen::ViewSize(int* width, int* height) const {
  if (!window_) {
    *width = fallbackWidth_;
    *height = fallbackHeight_;
    return;
  }
  int pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowSizeInPixels(window_, &pixelWidth, &pixelHeight);
  *width = pixelWidth;
  *height = std::max(0, pixelHeight - MenuBarPixels(pixelHeight));
}

bool Screen::SetFullscreen(bool fullscreen) {
  if (!window_) return false;
  auto hold = LockUi();
  bool ok = SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  if (!ok) std::fprintf(stderr, "zorvites: cannot switch full screen: %s\n", SDL_GetError());
  // Released before Nudge wakes the drawing thread, so that it need not wait for this lock.
  hold.unlock();
  Nudge();
  return ok;
}

bool Screen::IsFullscreen() const {
  // SDL's desktop full-screen value includes the SDL_WINDOW_FULLSCREEN bit, so this test covers
  // both modes.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Screen::WindowedSize(int* width, int* height) const {
  if (!window_) return false;
  Uint32 special = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED |
                   SDL_WINDOW_MINIMIZED;
  // In these states the current size is not the one of a normal window, so the outputs stay
  // untouched.
  if (SDL_GetWindowFlags(window_) & special) return false;
  SDL_GetWindowSize(window_, width, height);
  return *width > 0 && *height > 0;
}

void Screen::Keep(const SURFACE_VIEW& src, const RECT& srcRect, const RECT& destRect) {
  // An unusable picture is dropped, leaving the pending one in place.
  if (!src.Pixels || !src.ColorTable || src.Width <= 0 || src.Height <= 0) return;
  int areaWidth = 0, areaHeight = 0;
  ViewSize(&areaWidth, &areaHeight);
  {
    // Picture, rectangles and area size change together under the lock, so a reader holding it
    // cannot pair one frame's pixels with another's layout. A newer frame overwrites a pending
    // one; there is no queue.
    std::lock_guard<std::mutex> hold(frameLock_);
    pending_.Picture.Take(src);
    pending_.Src = srcRect;
    pending_.Dest = destRect;
    pending_.AreaWidth = areaWidth;
    pending_.AreaHeight = areaHeight;
    fresh_ = true;
  }
  wake_.notify_one();
}

void Screen::Nudge() {
  {
    std::lock_guard<std::mutex> hold(frameLock_);
    uiDirty_ = true;
  }
  wake_.notify_one();
}

void Screen::ProcessUiEvent(const SDL_Event& event) {
  bool key = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
  SDL_Keycode code = key ? event.key.keysym.sym : 0;
  bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
  if (enter && event.type == SDL_KEYDOWN) enterAsSpace_ = menu_ && menu_->IsOpen();
  if (enter && enterAsSpace_) {
    // Enter chooses the item of an open menu, as it did on the original's
    // platform; ImGui's keyboard navigation activates with Space. Its release
    // follows as Space too, whether the menu is still open or not.
    if (event.type == SDL_KEYUP) enterAsSpace_ = false;
    SDL_Event space = event;
    space.key.keysym.sym = SDLK_SPACE;
    space.key.keysym.scancode = SDL_SCANCODE_SPACE;
    ui_.ProcessEvent(space);
    return;
  }
  ui_.ProcessEvent(event);
}

void Screen::SetNotes(OverlayNotes notes) {
  if (notes == notes_) return;
  notes_ = std::move(notes);
  Nudge();
}

void Screen::SetLook(ViewFit fit, bool integerScale, ViewFilter filter) {
  fit_ = fit;
  integerScale_ = integerScale;
  filter_ = filter;
  Nudge();
}

std::vector<UINT> Screen::TakeChosenCommands() {
  // The swap empties chosen_, so a command is handed out once.
  std::vector<UINT> chosen;
  chosen.swap(chosen_);
  return chosen;
}

std::string Screen::RendererName() const {
  // The mutex is recursive, so a thread already holding the UI lock can call this.
  std::lock_guard<std::recursive_timed_mutex> hold(uiLock_);
  return rendererName_;
}

}  // namespace host::sdl
