// The main window's menu bar, drawn with Dear ImGui from the program's menu
// resource: drop-downs with their '&' letters underlined, opened by mouse or by
// Alt + letter, and the help menu at the right end of the bar.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/resource.h"

namespace host::sdl {

// A label with its '&' marker taken out: Marked is the index in Text of the
// letter the marker stood before, -1 when there is none ("&&" is a plain '&').
struct MenuLabel {
  std::string Text;
  int Marked = -1;
  char Letter() const;  // the marked letter in upper case, 0 when there is none
};
MenuLabel ParseMenuLabel(const char* label);

class OptionsMenu;

class MenuBar {
 public:
  explicit MenuBar(const MENU_RESOURCE* menu);

  // Adds the host's own Options drop-down before the one at the right end of
  // the bar (after the game's last); it opens with Alt+O too. `options` must
  // outlive the bar's drawing.
  void SetOptions(OptionsMenu* options) { options_ = options; }

  bool Empty() const { return popups_.empty(); }
  // Puts an item of the host's own at the top of the help menu (the one at the
  // bar's right end), with `shortcut` shown beside it; nothing without one.
  void AddHelpItem(const char* label, const char* shortcut, UINT id);
  // A key pressed while the game window has the keyboard. Alt + the marked
  // letter of a drop-down opens it; a marked letter while a drop-down is open
  // chooses that item. Returns true when the key was taken by the menu.
  bool TakeKey(char letter, bool alt);
  // Opens the first drop-down (a game controller's Back button), for the pad
  // to go through with ImGui's navigation; nothing when one is open already.
  void OpenFirst();
  // True while a drop-down is open or about to open: the keyboard belongs to the menu.
  bool IsOpen() const { return open_ || openRequest_ >= 0; }
  // Draws the bar into the current ImGui frame. A chosen item calls choose(id).
  // A disabled bar is drawn greyed and opens nothing.
  void Draw(const std::function<void(UINT)>& choose, bool enabled = true);

 private:
  struct Item {
    MENU_ITEM_KIND Kind;
    MenuLabel Label;
    UINT Id;
    std::string Shortcut;  // shown beside the label; empty for the game's items
  };
  struct Popup {
    MenuLabel Label;
    bool AtRightEnd;
    std::vector<Item> Items;
  };

  static constexpr int kOptionsRequest = 1 << 20;

  void DrawPopup(size_t index, const std::function<void(UINT)>& choose, bool* opened);
  void DrawItems(const Popup& popup, const std::function<void(UINT)>& choose);

  bool DrawOptions();

  std::vector<Popup> popups_;
  OptionsMenu* options_ = nullptr;
  int openRequest_ = -1;    // the drop-down to open in the next frame (kOptionsRequest: Options)
  char pendingLetter_ = 0;  // a letter to choose an item of the open drop-down by
  bool open_ = false;       // a drop-down was open in the last frame
};

}  // namespace host::sdl
