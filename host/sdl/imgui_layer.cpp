// The ImGui context of the main window: a light, square style close to a
// classic desktop menu, DejaVu Sans as the menu font, and the SDL backends.
#include "host/sdl/imgui_layer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace host::sdl {

namespace {

const char* const kMenuFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kMenuFontPixels = 14.0f;

void SetStyle(float scale) {
  ImGui::GetStyle() = ImGuiStyle();
  ImGui::StyleColorsLight();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 0.0f;
  style.ChildRounding = 0.0f;
  style.FrameRounding = 0.0f;
  style.PopupRounding = 0.0f;
  style.GrabRounding = 0.0f;
  style.ScrollbarRounding = 0.0f;
  style.PopupBorderSize = 1.0f;
  style.Colors[ImGuiCol_MenuBarBg] = ImVec4(0.94f, 0.94f, 0.94f, 1.0f);
  style.Colors[ImGuiCol_PopupBg] = ImVec4(0.97f, 0.97f, 0.97f, 1.0f);
  style.Colors[ImGuiCol_HeaderHovered] = ImVec4(0.0f, 0.47f, 0.84f, 0.35f);
  style.ScaleAllSizes(scale);
}

constexpr float kDefaultFontPixels = 13.0f;  // ImGui's own font

bool FileExists(const char* path) {
  FILE* probe = std::fopen(path, "rb");
  if (probe) std::fclose(probe);
  return probe != nullptr;
}

// The height in pixels of the menu font at `scale`: DejaVu Sans, or ImGui's own
// font when DejaVu Sans is not installed.
float MenuFontPixelsAt(bool fromFile, float scale) {
  return std::max(1.0f, std::floor((fromFile ? kMenuFontPixels : kDefaultFontPixels) * scale));
}

// Adds the menu font; it becomes ImGui's default font, the one the menus use.
void LoadMenuFont(bool fromFile, float scale) {
  ImGuiIO& io = ImGui::GetIO();
  float pixels = MenuFontPixelsAt(fromFile, scale);
  if (fromFile && io.Fonts->AddFontFromFileTTF(kMenuFontFile, pixels)) return;
  ImFontConfig config;
  config.SizePixels = pixels;
  io.Fonts->AddFontDefault(&config);
}

// The dialog font: DejaVu Sans standing in for the classic 8-point dialog face.
// ImGui sizes a font by its cell (ascent + descent); DejaVu Sans's cell is
// (1901 + 483) / 2048 of its em. An 8-point font at 96 pixels per inch has an em
// of 10.67 pixels and so a cell of 13 pixels, rounded up as the system rounds
// a font's cell, which is also the cell of the classic dialog face.
const char* const kDialogFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr double kDialogFontPoints = 8.0;
constexpr double kDejaVuCellPerEm = (1901.0 + 483.0) / 2048.0;

ImFont* LoadDialogFont(float scale) {
  ImGuiIO& io = ImGui::GetIO();
  double em = kDialogFontPoints * 96.0 / 72.0 * scale;
  float cell = std::max(1.0f, float(std::ceil(em * kDejaVuCellPerEm - 1e-6)));
  if (FileExists(kDialogFontFile)) {
    if (ImFont* font = io.Fonts->AddFontFromFileTTF(kDialogFontFile, cell)) return font;
  }
  ImFontConfig config;
  config.SizePixels = cell;
  return io.Fonts->AddFontDefault(&config);
}

}  // namespace

void ImGuiLayer::MakeStyleAndFonts(float scale) {
  SetStyle(scale);
  ImGui::GetIO().Fonts->Clear();
  LoadMenuFont(menuFontFile_, scale);
  dialogFont_ = LoadDialogFont(scale);
  scale_ = scale;
}

void ImGuiLayer::Create(float scale) {
  if (created_) return;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  created_ = true;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
  // The window keeps the system's arrow: cursor changes would be X calls from
  // the drawing thread that nothing needs.
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  menuFontFile_ = FileExists(kMenuFontFile);
  MakeStyleAndFonts(scale);
}

void ImGuiLayer::SetScale(float scale) {
  if (!created_ || scale == scale_) return;
  MakeStyleAndFonts(scale);
  if (attached_) {  // the renderer's copy of the glyphs
    ImGui::GetIO().Fonts->Build();
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    ImGui_ImplSDLRenderer_CreateFontsTexture();
  }
}

// The height ImGui gives the main menu bar: one line of the font plus the
// frame padding above and below, which the style's scaling rounds down.
int ImGuiLayer::MenuBarHeightAt(float scale) const {
  float padding = std::floor(ImGuiStyle().FramePadding.y * scale);
  return int(std::lround(MenuFontPixelsAt(menuFontFile_, scale) + 2.0f * padding));
}

bool ImGuiLayer::Attach(SDL_Window* window, SDL_Renderer* renderer) {
  if (!created_ || attached_) return attached_;
  if (!ImGui_ImplSDL2_InitForSDLRenderer(window)) return false;
  if (!ImGui_ImplSDLRenderer_Init(renderer)) {
    ImGui_ImplSDL2_Shutdown();
    return false;
  }
  window_ = window;
  renderer_ = renderer;
  attached_ = true;
  return true;
}

void ImGuiLayer::Detach() {
  if (!attached_) return;
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  attached_ = false;
}

void ImGuiLayer::Destroy() {
  Detach();
  if (created_) {
    ImGui::DestroyContext();
    created_ = false;
    dialogFont_ = nullptr;
  }
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) {
  if (!attached_) return;
  if (event.type == SDL_KEYDOWN) pressedThisFrame_.insert(event.key.keysym.scancode);
  if (event.type == SDL_KEYUP && pressedThisFrame_.count(event.key.keysym.scancode) > 0) {
    lateReleases_.push_back(event.key.keysym.scancode);
    return;
  }
  ImGui_ImplSDL2_ProcessEvent(&event);
}

// The releases held back for the frame that has just begun to see their keys down.
void ImGuiLayer::LetGoLateKeys() {
  pressedThisFrame_.clear();
  for (int scancode : lateReleases_) {
    SDL_Event release{};
    release.type = SDL_KEYUP;
    release.key.type = SDL_KEYUP;
    release.key.state = SDL_RELEASED;
    release.key.keysym.scancode = SDL_Scancode(scancode);
    release.key.keysym.sym = SDL_GetKeyFromScancode(SDL_Scancode(scancode));
    release.key.keysym.mod = Uint16(SDL_GetModState());
    ImGui_ImplSDL2_ProcessEvent(&release);
  }
  lateReleases_.clear();
}

bool ImGuiLayer::TextWaiting() const {
  return attached_ && ImGui::GetIO().InputQueueCharacters.Size > 0;
}

void ImGuiLayer::BeginFrame(bool padNavigation) {
  ImGuiIO& io = ImGui::GetIO();
  if (padNavigation) {
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableGamepad;
  } else {
    io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableGamepad;
  }
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The pointer as the window's own events left it. The platform backend asks
  // X11 for the global pointer instead, which SDL does not keep current when
  // nothing moves the pointer but another client (as xdotool does).
  // The output's pixels per point, from the renderer itself: the platform
  // backend asks OpenGL, which a software renderer does not use.
  int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
  SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
  if (pointsWide > 0 && pointsHigh > 0 &&
      SDL_GetRendererOutputSize(renderer_, &pixelsWide, &pixelsHigh) == 0) {
    io.DisplayFramebufferScale =
        ImVec2(float(pixelsWide) / float(pointsWide), float(pixelsHigh) / float(pointsHigh));
  }
  int x = 0, y = 0;
  Uint32 buttons = SDL_GetMouseState(&x, &y);
  if (SDL_GetMouseFocus() == window_) {
    io.MousePos = ImVec2(float(x), float(y));
  } else if (buttons == 0) {
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
  }
  ImGui::NewFrame();
  LetGoLateKeys();
}

// The renderer backend scales only its clip rectangles by the framebuffer
// scale, not the shapes; a renderer scale does both.
void ImGuiLayer::EndFrame() {
  ImGui::Render();
  ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
  bool scaled = scale.x != 1.0f || scale.y != 1.0f;
  if (scaled) SDL_RenderSetScale(renderer_, scale.x, scale.y);
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  if (scaled) SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
}

}  // namespace host::sdl
