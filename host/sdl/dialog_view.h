// What the real window shows of an open dialog, and what the player did in it:
// a copy of the dialog's controls that the drawing thread draws and the game's
// thread refreshes, the keyboard focus with its Tab order, and the player's
// actions in the order they happened. Pure logic: no SDL, no ImGui.
#pragma once

#include <string>
#include <vector>

#include "host/backend.h"
#include "host/sdl/pad_button.h"

namespace host::sdl {

// Dialog units in pixels for a dialog font whose average character width
// (over A-Z and a-z) is BaseX and whose cell height is BaseY: a horizontal unit
// is a quarter of BaseX, a vertical unit an eighth of BaseY, rounded to the
// nearest pixel.
struct DialogUnits {
  int BaseX = 0;
  int BaseY = 0;
  int X(int units) const;
  int Y(int units) const;
};

// The average width of 52 letters as a base unit, rounded as the base units
// of a dialog font are: (total / 26 + 1) / 2.
int AverageCharWidth(double widthOf52Letters);

struct ControlView {
  const CONTROL_TEMPLATE* Template = nullptr;
  std::string Text;
  bool Enabled = true;
  bool Checked = false;
  std::vector<std::string> Items;
  const BITMAP_RESOURCE* Bitmap = nullptr;  // picture controls
};

// One thing the player did, for the game's thread to hand to the dialog.
struct DialogInput {
  enum Kind { Click, CloseBox, Enter, Escape, SetText };
  Kind What;
  int Id = 0;
  std::string Text;
};

// The keys a dialog takes from the keyboard itself.
enum class DialogKey { Tab, BackTab, Enter, Escape, Space, Up, Down, Left, Right };

struct DialogView {
  const DIALOG_TEMPLATE* Template = nullptr;
  int Serial = 0;  // tells the drawing thread that a new dialog has appeared
  std::vector<ControlView> Controls;
  int Focus = -1;           // index of the control with the keyboard focus, -1: none
  bool FocusMoved = false;  // by the keyboard: the drawing thread follows with the caret
  int FocusPlacedSeen = 0;  // the dialog's FocusPlaced at the last Publish
  // The drawing thread's: the scale and client area (width, height, top) the
  // dialog's window was last placed for; when they change it is placed anew.
  float PlacedFor[4] = {0, 0, 0, 0};
  std::vector<DialogInput> Inputs;
  // Where a game controller edits the focused text field: a byte index in its
  // text, -1 while the pad is not editing it (the keyboard's caret shows then).
  int PadCaret = -1;

  // Copies the dialog's controls as they are now. Text typed into an edit
  // field that the game's thread has not taken yet is kept. The focus goes
  // where the dialog placed it last (at its opening, or its procedure since);
  // otherwise it stays where the player moved it. When that control cannot
  // have it, it goes to the next control that can.
  void Publish(const DialogRun& run);
  // Tells the dialog where the player moved the focus, unless the dialog has
  // placed it anew since the last Publish.
  void ReportFocus(DialogRun& run) const;
  // A key pressed while the dialog has the keyboard: Tab and Shift+Tab move the
  // focus in template order over enabled tab stops; Enter presses the focused
  // push button or else the default one; Escape is Cancel; Space presses the
  // focused button or radio button; the arrows move within a radio group and
  // turn the radio button they reach on.
  void PressKey(DialogKey key);
  // A game controller's button. In a text field up and down cycle the letter
  // at the pad's caret, left and right move it, west takes a letter out and
  // south is Enter; elsewhere up and down move the focus as Tab and Shift+Tab
  // do (left and right too, but in a radio group they act as the arrows),
  // and south presses the focused button as Space does (Enter where none
  // is focused). East is Escape everywhere; the other buttons do nothing.
  void PressPad(PadButton button);
  // The player typed into edit field `index`; replaces text typed before and not yet taken.
  void Typed(int index, const std::string& text);
  // A mouse click on a button or radio button, which takes the focus.
  void Clicked(int index);
  std::vector<DialogInput> TakeInputs();

  bool CanFocus(int index) const;
  bool IsEdit(int index) const;

 private:
  int NextFocus(int from, int step) const;
  void MoveInGroup(int step);
  void PadEdit(PadButton button);
};

// Hands the player's actions to the dialog in order, until it has ended.
void ApplyDialogInputs(DialogRun& run, const std::vector<DialogInput>& inputs);

}  // namespace host::sdl
