// Drawing the menu bar with Dear ImGui. ImGui does not underline letters, so the
// bar draws the line under each marked letter itself, at the place where ImGui
// puts the label's text.
#include "host/sdl/menu_bar.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cctype>
#include <cmath>

#include "host/sdl/options_menu.h"

namespace host::sdl {

char MenuLabel::Letter() const {
  if (Marked < 0) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(Text[size_t(Marked)])));
}

MenuLabel ParseMenuLabel(const char* label) {
  MenuLabel parsed;
  if (!label) return parsed;
  for (const char* p = label; *p; ++p) {
    if (*p == '&' && p[1] != '\0') {
      ++p;
      if (*p != '&' && parsed.Marked < 0) parsed.Marked = static_cast<int>(parsed.Text.size());
    }
    parsed.Text += *p;
  }
  return parsed;
}

MenuBar::MenuBar(const MENU_RESOURCE* menu) {
  if (!menu || !menu->Items) return;
  for (const MENU_ITEM* item = menu->Items; item->Kind != MENU_END; ++item) {
    if (item->Kind == MENU_POPUP) {
      popups_.push_back({ParseMenuLabel(item->Label), (item->Flags & MF_HELP) != 0, {}});
    } else if (!popups_.empty()) {
      popups_.back().Items.push_back({item->Kind, ParseMenuLabel(item->Label), item->Id, {}});
    }
  }
}

void MenuBar::AddHelpItem(const char* label, const char* shortcut, UINT id) {
  for (Popup& popup : popups_) {
    if (!popup.AtRightEnd) continue;
    popup.Items.insert(popup.Items.begin(),
                       {MENU_COMMAND, ParseMenuLabel(label), id, shortcut ? shortcut : ""});
    return;
  }
}

bool MenuBar::TakeKey(char letter, bool alt) {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (letter == 0) return false;
  if (IsOpen() && !alt) {
    pendingLetter_ = letter;
    return true;
  }
  if (!alt) return false;
  if (options_ && letter == OptionsMenu::kLetter) {
    openRequest_ = kOptionsRequest;
    return true;
  }
  for (size_t i = 0; i < popups_.size(); ++i) {
    if (popups_[i].Label.Letter() == letter) {
      openRequest_ = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

void MenuBar::OpenFirst() {
  if (!popups_.empty() && !IsOpen()) openRequest_ = 0;
}

namespace {

// Draws the line under the marked letter of a label whose text starts at textPos.
void Underline(ImDrawList* list, ImVec2 textPos, const MenuLabel& label) {
  if (label.Marked < 0) return;
  const char* text = label.Text.c_str();
  float x0 = textPos.x + ImGui::CalcTextSize(text, text + label.Marked).x;
  float x1 = textPos.x + ImGui::CalcTextSize(text, text + label.Marked + 1).x;
  float y = std::floor(textPos.y + ImGui::GetFont()->Ascent) + 1.5f;
  list->AddLine(ImVec2(x0, y), ImVec2(x1, y), ImGui::GetColorU32(ImGuiCol_Text),
                std::fmax(1.0f, std::floor(ImGui::GetFontSize() / 14.0f)));
}

// Where ImGui will put the text of the next menu label: the cursor moved to the
// line's text baseline offset, and in a horizontal bar by half the item spacing.
ImVec2 NextLabelPosition(bool inBar) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  ImVec2 pos = window->DC.CursorPos;
  pos.y += window->DC.CurrLineTextBaseOffset;
  if (inBar) pos.x += std::floor(ImGui::GetStyle().ItemSpacing.x * 0.5f);
  return pos;
}

}  // namespace

void MenuBar::DrawItems(const Popup& popup, const std::function<void(UINT)>& choose) {
  bool letterUsed = false;
  for (const Item& item : popup.Items) {
    if (item.Kind == MENU_SEPARATOR) {
      ImGui::Separator();
      continue;
    }
    ImDrawList* list = ImGui::GetWindowDrawList();
    ImVec2 textPos = NextLabelPosition(false);
    const char* shortcut = item.Shortcut.empty() ? nullptr : item.Shortcut.c_str();
    bool chosen = ImGui::MenuItem(item.Label.Text.c_str(), shortcut);
    Underline(list, textPos, item.Label);
    if (!chosen && !letterUsed && pendingLetter_ != 0 && item.Label.Letter() == pendingLetter_) {
      chosen = true;
      ImGui::CloseCurrentPopup();
    }
    if (chosen) {
      letterUsed = true;
      choose(item.Id);
    }
  }
}

void MenuBar::DrawPopup(size_t index, const std::function<void(UINT)>& choose, bool* opened) {
  const Popup& popup = popups_[index];
  const char* text = popup.Label.Text.c_str();
  if (popup.AtRightEnd) {
    // The same margin from the right edge as the first menu has from the left.
    float width = ImGui::CalcTextSize(text).x + ImGui::GetStyle().ItemSpacing.x * 2.0f;
    float right = ImGui::GetWindowWidth() - width;
    if (right > ImGui::GetCursorPosX()) ImGui::SetCursorPosX(right);
  }
  if (openRequest_ == static_cast<int>(index)) ImGui::OpenPopup(text);
  ImDrawList* list = ImGui::GetWindowDrawList();
  ImVec2 textPos = NextLabelPosition(true);
  bool open = ImGui::BeginMenu(text);
  Underline(list, textPos, popup.Label);
  if (!open) return;
  *opened = true;
  DrawItems(popup, choose);
  ImGui::EndMenu();
}

// The Options drop-down with its own letter underlined; true while it is open.
bool MenuBar::DrawOptions() {
  if (!options_) return false;
  ImDrawList* list = ImGui::GetWindowDrawList();
  ImVec2 textPos = NextLabelPosition(true);
  bool open = options_->Draw(openRequest_ == kOptionsRequest);
  Underline(list, textPos, MenuLabel{"Options", 0});
  return open;
}

void MenuBar::Draw(const std::function<void(UINT)>& choose, bool enabled) {
  if (!enabled) openRequest_ = -1;
  bool opened = false;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  bool bar = ImGui::BeginMainMenuBar();
  ImGui::PopStyleVar();
  if (bar) {
    if (!enabled) ImGui::BeginDisabled();
    bool optionsDrawn = false;
    for (size_t i = 0; i < popups_.size(); ++i) {
      if (popups_[i].AtRightEnd && !optionsDrawn) {
        optionsDrawn = true;
        opened = DrawOptions() || opened;
      }
      DrawPopup(i, choose, &opened);
    }
    if (!optionsDrawn) opened = DrawOptions() || opened;
    if (!enabled) ImGui::EndDisabled();
    ImGui::EndMainMenuBar();
  }
  // Once the last drop-down closes, the keyboard goes back to the game.
  if (open_ && !opened) ImGui::FocusWindow(nullptr);
  // A drop-down opened by a key (Alt + its letter, the pad's Back) shows its
  // first item chosen, so Enter picks it and the arrows go on from it, as on
  // the original's platform; opened by the mouse it shows none.
  if (openRequest_ >= 0 || openRequest_ == kOptionsRequest) {
    if (opened) ImGui::GetCurrentContext()->NavDisableHighlight = false;
  }
  open_ = opened;
  openRequest_ = -1;
  pendingLetter_ = 0;
}

}  // namespace host::sdl
