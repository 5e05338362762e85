// The main window on screen: an SDL window whose client area is the ImGui menu
// bar over the game view. A drawing thread of its own shows the latest frame
// the game presented, scaled with sharp pixels (or plain nearest neighbour),
// with a note over it when there is one, at most at the display's refresh
// rate, so that drawing never holds a tick back.
//
// Threads: the game's thread (the one that calls Open) opens and closes the
// screen, hands frames over (Keep) and pumps SDL events while holding the UI
// lock; the drawing thread holds the same lock while it draws. Everything the
// UI shows (ImGui, the menu bar, an open dialog) is touched only under that lock.
//
// Who owns what:
// - the game's thread creates and destroys the ImGui context (in Open and
//   Close) and the SDL window, and starts and joins the drawing thread;
// - the drawing thread creates and destroys the renderer, the game view's
//   texture and the dialogs' picture textures, and connects the ImGui backends
//   to the window and renderer and disconnects them again, before it ends.
// Close joins the drawing thread, however long that takes, before it destroys
// the ImGui context and the window, so that nothing is destroyed under a present
// in flight. Close on any other thread than the game's (a teardown reached
// through exit() on another thread) does nothing.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/backend.h"
#include "host/comforts/view_fit.h"
#include "host/outputs/surface_copy.h"
#include "host/sdl/dialog_window.h"
#include "host/sdl/imgui_layer.h"
#include "host/sdl/note_overlay.h"
#include "host/sdl/sharp_scaler.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace host::sdl {

class MenuBar;
struct HelpView;

// How the window opens and where the game's view goes in it.
struct ScreenSetup {
  int Scale = 1;  // the window's size as a multiple of the view and its menu bar
  int Width = 0;  // the window's size in points (0: the view at Scale and the menu bar)
  int Height = 0;
  bool Fullscreen = false;  // full screen at the desktop's resolution
  ViewFit Fit = ViewFit::Aspect;
  bool IntegerScale = false;
  ViewFilter Filter = ViewFilter::Sharp;
};

class Screen {
 public:
  Screen() = default;
  ~Screen() { Close(); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Opens the (hidden) window as `mode` says and starts drawing it. `menu`
  // must outlive the screen. Returns false with the reason in *error.
  bool Open(const WindowSetup& setup, const ScreenSetup& mode, MenuBar* menu, std::string* error);
  void Close();
  bool IsOpen() const { return window_ != nullptr; }
  void Show();
  // The window icon from a bitmap resource; an unreadable one is reported on
  // stderr and the window keeps the default icon.
  void SetIcon(const BITMAP_RESOURCE* icon);

  SDL_Window* Window() const { return window_; }
  // The game's client area below the menu bar, in pixels. The picture the game
  // stretches over it is placed inside it as the fit says (screen_draw.cpp).
  void ViewSize(int* width, int* height) const;

  // Full screen at the desktop's resolution, or back to the window as it was.
  // Game's thread. False when the system refused.
  bool SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;
  // The window's size in points while it is an ordinary window (not full
  // screen, maximised or minimised); false otherwise.
  bool WindowedSize(int* width, int* height) const;

  // Copies the frame (pixels, colour table, rectangles) for the drawing thread.
  void Keep(const SURFACE_VIEW& src, const RECT& srcRect, const RECT& destRect);

  // The UI lock. The game's thread pumps SDL events only while holding it.
  // Closing the screen while holding it is safe: the drawing thread gives up
  // waiting for the lock once it is asked to stop.
  using UiLock = std::unique_lock<std::recursive_timed_mutex>;
  UiLock LockUi() { return UiLock(uiLock_); }
  UiLock TryLockUi() { return UiLock(uiLock_, std::try_to_lock); }
  // Under the UI lock: feeds an event to ImGui.
  void ProcessUiEvent(const SDL_Event& event);
  // Under the UI lock: text typed that the next drawing still has to give to
  // the dialog's field.
  bool UiTextWaiting() const { return ui_.TextWaiting(); }
  // Asks for a new drawing after input that the UI may show.
  void Nudge();
  // Under the UI lock: the dialog to draw over the game (null: none). The
  // player's actions in it go into its inputs.
  void SetDialog(DialogView* dialog) { dialog_ = dialog; }
  DialogView* Dialog() const { return dialog_; }
  // Under the UI lock: how the picture fits and is filtered from the next drawing on.
  void SetLook(ViewFit fit, bool integerScale, ViewFilter filter);
  // Under the UI lock: the Controls help to draw over the game (null: none).
  void SetHelp(HelpView* help) { help_ = help; }
  // Under the UI lock: the notes to show over the picture. They are never
  // drawn over a dialog, the Controls help or an open menu.
  void SetNotes(OverlayNotes notes);
  // Under the UI lock: the ids of the menu items chosen since the last call.
  std::vector<UINT> TakeChosenCommands();

  long FramesShown() const { return framesShown_.load(); }
  double DrawSeconds() const { return double(drawNanoseconds_.load()) * 1e-9; }
  std::string RendererName() const;

 private:
  // The latest frame as the game presented it.
  struct Frame {
    SurfaceCopy Picture;
    RECT Src = {};
    RECT Dest = {};
    int AreaWidth = 0;  // the client area Dest was given in
    int AreaHeight = 0;
  };

  // Drawing thread (screen_draw.cpp).
  void DrawingThread(std::string* error);
  bool StartDrawing(std::string* error);
  void DrawLoop();
  // False: asked to stop before it could draw. *started: when it had the UI
  // lock and began to draw.
  bool DrawOnce(std::chrono::steady_clock::time_point* started);
  bool LockUiUnlessStopping(UiLock* hold);
  void ReleaseDrawing();
  bool OnGameThread() const { return std::this_thread::get_id() == gameThread_; }
  void UploadFrame();
  // Where the game's picture goes in the renderer's output, below the menu bar.
  ViewRect PictureRect(int outputWidth, int outputHeight) const;
  void DrawGameView(int outputWidth, int outputHeight);
  void DrawUi(const ViewRect& picture);
  void StopDrawing();
  // The scale of the menu bar and dialogs for the window's current size.
  float UiScale() const;
  // The menu bar's height in window points, at the current UI scale.
  int MenuBarPoints() const;
  // The menu bar's height in pixels of a drawing area outputHeight pixels high.
  int MenuBarPixels(int outputHeight) const;

  SDL_Window* window_ = nullptr;
  MenuBar* menu_ = nullptr;
  bool hasMenuBar_ = false;
  bool shown_ = false;
  int fallbackWidth_ = 0;
  int fallbackHeight_ = 0;
  int viewWidth_ = 0;  // the game's picture
  int viewHeight_ = 0;
  ViewFit fit_ = ViewFit::Aspect;
  bool integerScale_ = false;
  ViewFilter filter_ = ViewFilter::Sharp;
  ImGuiLayer ui_;
  std::thread drawing_;
  std::thread::id gameThread_;  // the thread that opened the screen

  // Under uiLock_.
  mutable std::recursive_timed_mutex uiLock_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  bool textureChanged_ = false;  // new pixels since the last drawing
  SharpScaler scaler_;
  DialogView* dialog_ = nullptr;
  HelpView* help_ = nullptr;
  OverlayNotes notes_;
  DialogBitmaps bitmaps_;  // the drawing thread's textures of dialog pictures
  std::vector<UINT> chosen_;
  bool enterAsSpace_ = false;  // Enter went down in an open menu: ImGui saw Space
  std::string rendererName_ = "none";

  // Under frameLock_: the hand-over from the game's thread.
  std::mutex frameLock_;
  std::condition_variable wake_;
  Frame pending_;
  bool fresh_ = false;
  bool uiDirty_ = false;
  bool stop_ = false;
  bool started_ = false;  // the drawing thread has finished starting
  bool startedOk_ = false;

  // The drawing thread's own.
  Frame current_;
  bool hasFrame_ = false;
  bool uploadDue_ = false;
  bool keepDrawing_ = false;  // a menu, dialog or help is open: keep drawing for hover and focus
  double interval_ = 1.0 / 60.0;

  std::atomic<long> framesShown_{0};
  std::atomic<long long> drawNanoseconds_{0};
};

}  // namespace host::sdl
