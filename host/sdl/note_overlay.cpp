// The notes over the game's picture, on ImGui's foreground draw list.
#include "host/sdl/note_overlay.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace host::sdl {

namespace {

// The bottom of the game's name plate, as a share of the picture's height
// (row 460 of the 500 the game draws).
constexpr float kNamePlateBottom = 460.0f / 500.0f;

// The area in window points, the units ImGui lays out in.
NoteArea InPoints(const NoteArea& pixels) {
  ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
  // A zero scale would make the divisions below meaningless, so the area then passes through
  // unscaled.
  if (scale.x <= 0 || scale.y <= 0) return pixels;
  return NoteArea{pixels.X / scale.x, pixels.Y / scale.y, pixels.Width / scale.x,
                  pixels.Height / scale.y};
}

// Draws `note` centred across the area with its box's bottom at `bottom`;
// returns the box's top.
float DrawNote(const std::string& note, const NoteArea& area, float bottom) {
  ImFont* font = ImGui::GetFont();
  float size = ImGui::GetFontSize();
  float pad = std::round(size * 0.4f);
  float margin = std::round(size * 0.5f);
  float wrap = std::max(size, area.Width - 2 * margin - 2 * pad);
  const char* begin = note.c_str();
  const char* end = begin + note.size();
  ImVec2 text = font->CalcTextSizeA(size, wrap, wrap, begin, end);
  float width = text.x + 2 * pad;
  float height = text.y + 2 * pad;
  float top = std::max(area.Y + margin, bottom - height);
  ImVec2 corner(std::round(area.X + (area.Width - width) / 2), std::round(top));
  ImVec2 far(std::round(corner.x + width), std::round(corner.y + height));
  ImDrawList* list = ImGui::GetForegroundDrawList();
  list->AddRectFilled(corner, far,
                      IM_COL32(kNoteBackground[0], kNoteBackground[1], kNoteBackground[2], 255));
  list->AddText(font, size, ImVec2(corner.x + pad, corner.y + pad), IM_COL32_WHITE, begin, end,
                wrap);
  return corner.y;
}

}  // namespace

void DrawNoteOverlay(const OverlayNotes& notes, const NoteArea& pixels) {
  bool any = (notes.Lasting && !notes.Lasting->empty()) || (notes.Short && !notes.Short->empty());
  if (!any || pixels.Width <= 0 || pixels.Height <= 0) return;
  NoteArea area = InPoints(pixels);
  float gap = std::round(ImGui::GetFontSize() * 0.3f);
  float bottom = std::round(area.Y + area.Height * kNamePlateBottom);
  ImDrawList* list = ImGui::GetForegroundDrawList();
  list->PushClipRect(ImVec2(area.X, area.Y), ImVec2(area.X + area.Width, area.Y + area.Height));
  if (notes.Lasting && !notes.Lasting->empty()) {
    bottom = DrawNote(*notes.Lasting, area, bottom) - gap;
  }
  if (notes.Short && !notes.Short->empty()) DrawNote(*notes.Short, area, bottom);
  list->PopClipRect();
}

}  // namespace host::sdl
