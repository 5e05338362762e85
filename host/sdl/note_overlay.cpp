// The note over the game's picture, on ImGui's foreground draw list.
#include "host/sdl/note_overlay.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace host::sdl {

namespace {

// The area in window points, the units ImGui lays out in.
NoteArea InPoints(const NoteArea& pixels) {
  ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
  // A zero scale would make the divisions below meaningless, so the area then passes through
  // unscaled.
  if (scale.x <= 0 || scale.y <= 0) return pixels;
  return NoteArea{pixels.X / scale.x, pixels.Y / scale.y, pixels.Width / scale.x,
                  pixels.Height / scale.y};
}

}  // namespace

void DrawNoteOverlay(const std::optional<std::string>& note, const NoteArea& pixels) {
  if (!note || note->empty() || pixels.Width <= 0 || pixels.Height <= 0) return;
  NoteArea area = InPoints(pixels);
  ImFont* font = ImGui::GetFont();
  float size = ImGui::GetFontSize();
  float pad = std::round(size * 0.4f);
  float margin = std::round(size * 0.5f);
  // With font size 20 the pad is 8 and the margin 10, so an area 300 wide wraps at 300 - 20 - 16 =
  // 264. The lower bound of one font size matters in narrow areas: ImGui takes a wrap width of 0
  // as no wrapping.
  float wrap = std::max(size, area.Width - 2 * margin - 2 * pad);
  const char* begin = note->c_str();
  const char* end = begin + note->size();
  // Measured with the same size and wrap width as AddText gets below; if they differed, the box
  // would not fit the text.
  ImVec2 text = font->CalcTextSizeA(size, wrap, wrap, begin, end);
  ImVec2 corner(std::round(area.X + margin), std::round(area.Y + margin));
  ImVec2 far(std::round(corner.x + text.x + 2 * pad), std::round(corner.y + text.y + 2 * pad));
  ImDrawList* list = ImGui::GetForegroundDrawList();
  // A note taller than the picture is cut at its edge.
  list->PushClipRect(ImVec2(area.X, area.Y), ImVec2(area.X + area.Width, area.Y + area.Height));
  list->AddRectFilled(corner, far,
                      IM_COL32(kNoteBackground[0], kNoteBackground[1], kNoteBackground[2], 255));
  list->AddText(font, size, ImVec2(corner.x + pad, corner.y + pad), IM_COL32_WHITE, begin, end,
                wrap);
  list->PopClipRect();
}

}  // namespace host::sdl
