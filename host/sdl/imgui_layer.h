// The Dear ImGui context of the main window: its style and menu font, its SDL
// platform and renderer backends, and one frame at a time.
#pragma once

#include <set>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct ImFont;

namespace host::sdl {

class ImGuiLayer {
 public:
  ImGuiLayer() = default;
  ~ImGuiLayer() { Destroy(); }
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // Makes the context, the style and the fonts at `scale`.
  void Create(float scale);
  // Remakes the style and the fonts at `scale` when it differs from the
  // current one. Between frames, by the thread that draws.
  void SetScale(float scale);
  // The height of the main menu bar in window points at `scale` (known after
  // Create); any thread may ask.
  int MenuBarHeightAt(float scale) const;
  // The font of dialogs, at the size of an 8-point dialog font at the current
  // scale (known after Create).
  ImFont* DialogFont() const { return dialogFont_; }
  float Scale() const { return scale_; }
  // Connects the context to the window and its renderer, and lets go of them.
  bool Attach(SDL_Window* window, SDL_Renderer* renderer);
  void Detach();
  void Destroy();

  // Feeds an event to ImGui. A key let go before a frame has seen it pressed
  // (a quick tap: press and release in one pump of the events) is let go only
  // after the next frame, so the menus' keyboard navigation sees every tap.
  void ProcessEvent(const SDL_Event& event);
  // Text typed that ImGui holds for the widget with the keyboard, which only
  // the next frame hands over.
  bool TextWaiting() const;
  // Widgets are laid out in window points; on a high-density screen the
  // renderer's output has more pixels than that, and EndFrame scales to it.
  // With `padNavigation`, ImGui's gamepad navigation reads the first game
  // controller in this frame (d-pad and left stick move, south activates,
  // east cancels); without it ImGui sees no pad at all.
  void BeginFrame(bool padNavigation);
  // Draws the frame's widgets with the renderer (the caller presents).
  void EndFrame();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool created_ = false;
  bool attached_ = false;
  bool menuFontFile_ = false;  // DejaVu Sans is installed; else ImGui's own font
  float scale_ = 1.0f;
  ImFont* dialogFont_ = nullptr;
  std::set<int> pressedThisFrame_;  // scancodes pressed since the last frame began
  std::vector<int> lateReleases_;   // scancodes to let go once the next frame has begun

  void MakeStyleAndFonts(float scale);
  void LetGoLateKeys();
};

}  // namespace host::sdl
