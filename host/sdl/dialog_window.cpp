// A plain ImGui window for an open dialog: its caption, static texts and push
// buttons, redrawn over the last frame until the dialog ends.
#include "host/sdl/dialog_window.h"

#include <imgui.h>

#include <string>

namespace host::sdl {

namespace {

bool IsButton(const DialogControl& control) {
  CONTROL_KIND kind = control.Template->Kind;
  return kind == CTL_PUSHBUTTON || kind == CTL_DEFPUSHBUTTON;
}

bool IsText(const DialogControl& control) {
  CONTROL_KIND kind = control.Template->Kind;
  return kind == CTL_LTEXT || kind == CTL_CTEXT;
}

void DrawButtons(const DialogRun& dialog, DialogAction* action) {
  bool first = true;
  for (const DialogControl& control : dialog.Controls) {
    if (!IsButton(control)) continue;
    if (!first) ImGui::SameLine();
    first = false;
    std::string label = control.Text + "##" + std::to_string(control.Template->Id);
    ImGui::BeginDisabled(!control.Enabled);
    if (ImGui::Button(label.c_str())) action->ClickedId = control.Template->Id;
    ImGui::EndDisabled();
  }
}

}  // namespace

void DrawDialogWindow(const DialogRun& dialog, DialogAction* action) {
  const DIALOG_TEMPLATE* tmpl = dialog.Template;
  if (!tmpl) return;
  std::string title = std::string(tmpl->Caption ? tmpl->Caption : "") + "###dialog";
  ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f),
                          ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowFocus();
  bool open = true;
  ImGuiWindowFlags flags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse |
                           ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove;
  if (ImGui::Begin(title.c_str(), (tmpl->Style & DS_CLOSEBOX) ? &open : nullptr, flags)) {
    for (const DialogControl& control : dialog.Controls) {
      if (IsText(control)) ImGui::TextUnformatted(control.Text.c_str());
    }
    DrawButtons(dialog, action);
  }
  ImGui::End();
  if (!open) action->CloseBox = true;
}

}  // namespace host::sdl
