// The Dear ImGui context of the main window: its style and menu font, its SDL
// platform and renderer backends, and one frame at a time.
#pragma once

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

  // Makes the context, the style and the menu font for a window at `scale`.
  void Create(int scale);
  // The height of the main menu bar in window pixels (known after Create).
  int MenuBarHeight() const { return barHeight_; }
  // The font of dialogs, at the size of an 8-point dialog font (known after Create).
  ImFont* DialogFont() const { return dialogFont_; }
  int Scale() const { return scale_; }
  // Connects the context to the window and its renderer, and lets go of them.
  bool Attach(SDL_Window* window, SDL_Renderer* renderer);
  void Detach();
  void Destroy();

  void ProcessEvent(const SDL_Event& event);
  // Widgets are laid out in window points; on a high-density screen the
  // renderer's output has more pixels than that, and EndFrame scales to it.
  void BeginFrame();
  // Draws the frame's widgets with the renderer (the caller presents).
  void EndFrame();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool created_ = false;
  bool attached_ = false;
  int barHeight_ = 0;
  int scale_ = 1;
  ImFont* dialogFont_ = nullptr;
};

}  // namespace host::sdl
