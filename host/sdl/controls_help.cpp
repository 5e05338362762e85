// The Controls help as drawn: a caption with a close box, each group of
// controls as a table of two columns, the cannon's paragraph and a Close button.
#include "host/sdl/controls_help.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "host/comforts/controls_text.h"

namespace host::sdl {

namespace {

const ImVec4 kButtonFace(0.88f, 0.88f, 0.88f, 1.0f);
const ImVec4 kButtonBorder(0.45f, 0.45f, 0.45f, 1.0f);

// The help's size in window points: about 50 characters of the font across,
// within the picture; as tall as its text, within the picture (it scrolls).
void PlaceHelp(const NoteArea& pixels) {
  ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
  float sx = scale.x > 0 ? scale.x : 1.0f, sy = scale.y > 0 ? scale.y : 1.0f;
  ImVec2 origin(pixels.X / sx, pixels.Y / sy);
  ImVec2 size(pixels.Width / sx, pixels.Height / sy);
  float margin = std::round(ImGui::GetFontSize());
  float width = std::max(1.0f, std::min(size.x - 2 * margin, ImGui::GetFontSize() * 38));
  float most = std::max(ImGui::GetFrameHeight() * 3, size.y - margin);
  ImGui::SetNextWindowPos(ImVec2(origin.x + size.x / 2, origin.y + size.y / 2), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSizeConstraints(ImVec2(width, 0), ImVec2(width, most));
}

void DrawGroup(const ControlGroup& group) {
  ImGui::TextUnformatted(group.Heading);
  ImGui::Separator();
  if (!ImGui::BeginTable(group.Heading, 2, ImGuiTableFlags_SizingStretchProp)) return;
  ImGui::TableSetupColumn("control", ImGuiTableColumnFlags_WidthStretch, 0.36f);
  ImGui::TableSetupColumn("action", ImGuiTableColumnFlags_WidthStretch, 0.64f);
  for (const ControlLine& line : group.Lines) {
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    ImGui::TextWrapped("%s", line.Control);
    ImGui::TableSetColumnIndex(1);
    ImGui::TextWrapped("%s", line.Action);
  }
  ImGui::EndTable();
  ImGui::Spacing();
}

bool CloseButton() {
  ImGui::PushStyleColor(ImGuiCol_Button, kButtonFace);
  ImGui::PushStyleColor(ImGuiCol_Border, kButtonBorder);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
  float width = ImGui::GetFontSize() * 5;
  ImGui::SetCursorPosX(std::max(0.0f, (ImGui::GetWindowWidth() - width) / 2));
  bool clicked = ImGui::Button("Close", ImVec2(width, 0));
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(2);
  return clicked;
}

}  // namespace

void DrawControlsHelp(HelpView& view, ImFont* font, const NoteArea& area) {
  if (font) ImGui::PushFont(font);
  PlaceHelp(area);
  ImGui::SetNextWindowFocus();
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1.0f);
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                           ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove;
  bool open = true;
  if (ImGui::Begin("Controls###controls-help", &open, flags)) {
    for (const ControlGroup& group : ControlGroups()) DrawGroup(group);
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(CannonNote());
    ImGui::PopTextWrapPos();
    ImGui::Spacing();
    if (CloseButton()) view.CloseAsked = true;
  }
  ImGui::End();
  ImGui::PopStyleVar();
  if (font) ImGui::PopFont();
  if (!open) view.CloseAsked = true;
}

}  // namespace host::sdl
