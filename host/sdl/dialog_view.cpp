// The real window's copy of an open dialog: refreshing it from the dialog,
// the keyboard focus and its Tab order, radio groups under the arrow keys, and
// the player's actions handed back to the dialog in order.
#include "host/sdl/dialog_view.h"

#include <algorithm>
#include <cmath>

#include "host/sdl/pad_name.h"

namespace host::sdl {

namespace {

bool IsPushButton(const CONTROL_TEMPLATE& control) {
  return control.Kind == CTL_PUSHBUTTON || control.Kind == CTL_DEFPUSHBUTTON;
}

// Kinds not listed here, such as static text, frames and pictures, never pass CanFocus, whatever
// their style says.
bool TakesFocus(const CONTROL_TEMPLATE& control) {
  switch (control.Kind) {
    case CTL_PUSHBUTTON:
    case CTL_DEFPUSHBUTTON:
    case CTL_AUTORADIOBUTTON:
    case CTL_EDITTEXT:
    case CTL_LISTBOX:
      return (control.Style & CS_TABSTOP) != 0;
    default:
      return false;
  }
}

}  // namespace

int DialogUnits::X(int units) const {
  return static_cast<int>(std::lround(double(units) * BaseX / 4.0));
}

int DialogUnits::Y(int units) const {
  return static_cast<int>(std::lround(double(units) * BaseY / 8.0));
}

// The total is rounded to whole pixels first, then divided in whole numbers: 340 gives 340 / 26 =
// 13 and (13 + 1) / 2 = 7. The base unit is never less than 1.
int AverageCharWidth(double widthOf52Letters) {
  int total = static_cast<int>(std::lround(widthOf52Letters));
  return std::max(1, (total / 26 + 1) / 2);
}

bool DialogView::CanFocus(int index) const {
  if (index < 0 || index >= int(Controls.size())) return false;
  const ControlView& control = Controls[size_t(index)];
  return control.Enabled && TakesFocus(*control.Template);
}

bool DialogView::IsEdit(int index) const {
  return index >= 0 && index < int(Controls.size()) &&
         Controls[size_t(index)].Template->Kind == CTL_EDITTEXT;
}

// The next control after `from` in direction `step` that can take the focus,
// going round; -1 when none can.
int DialogView::NextFocus(int from, int step) const {
  int count = int(Controls.size());
  if (count == 0) return -1;
  // With no focus yet, Tab has to reach control 0 first and Shift+Tab the last one, so the search
  // starts one step before each: at -1 going forward, at 0 going back.
  if (from < 0) from = step > 0 ? -1 : 0;
  // Adding count keeps the remainder positive: among 4 controls, one step back from 0 is -1 and
  // becomes 3. From a valid start, k == count comes back to it, so a lone focusable control finds
  // itself.
  for (int k = 1; k <= count; ++k) {
    int index = ((from + step * k) % count + count) % count;
    if (CanFocus(index)) return index;
  }
  return -1;
}

void DialogView::Publish(const DialogRun& run) {
  Template = run.Template;
  Controls.resize(run.Controls.size());
  for (size_t i = 0; i < run.Controls.size(); ++i) {
    const DialogControl& source = run.Controls[i];
    ControlView& control = Controls[i];
    control.Template = source.Template;
    control.Enabled = source.Enabled;
    control.Checked = source.Checked;
    control.Items = source.Items;
    // The dialog does not know text that is still queued here; copying its own text would wipe out
    // the letters typed while its procedure ran.
    bool typedAhead = std::any_of(Inputs.begin(), Inputs.end(), [&](const DialogInput& input) {
      return input.What == DialogInput::SetText && input.Id == source.Template->Id;
    });
    if (!typedAhead) control.Text = source.Text;
    control.Bitmap = source.Template->Kind == CTL_BITMAP
                         ? FindBitmapResource(run.Instance, source.Template->BitmapId)
                         : nullptr;
  }
  if (run.FocusPlaced != FocusPlacedSeen) {
    FocusPlacedSeen = run.FocusPlaced;
    if (Focus != run.Focus) {
      Focus = run.Focus;
      FocusMoved = true;
    }
  }
  // Done after the controls are refreshed, since the procedure may just have disabled the focused
  // one. Focus becomes -1 when no control can take it.
  if (!CanFocus(Focus)) {
    Focus = NextFocus(Focus, 1);
    FocusMoved = true;
  }
}

void DialogView::ReportFocus(DialogRun& run) const {
  // A differing counter means the dialog placed the focus after the last Publish: its choice
  // stands, and the next Publish brings it here.
  if (run.FocusPlaced == FocusPlacedSeen && run.Focus != Focus) run.FocusOn(Focus, false);
}

// Focus must be a valid index; PressKey calls this only on a radio button. The group reaches from
// the nearest CS_GROUP control at or before Focus up to the next one, or to the end of the list.
void DialogView::MoveInGroup(int step) {
  int count = int(Controls.size());
  auto startsGroup = [&](int i) { return (Controls[size_t(i)].Template->Style & CS_GROUP) != 0; };
  int first = Focus;
  while (first > 0 && !startsGroup(first)) --first;
  int last = Focus + 1;
  while (last < count && !startsGroup(last)) ++last;
  int size = last - first;
  for (int k = 1; k < size; ++k) {
    // Goes round inside the group: with first 3, size 3 and Focus 5, a step of 1 gives 3 + (2 + 1)
    // % 3 = 3. As k stays below size, Focus itself is not tried.
    int index = first + ((Focus - first + step * k) % size + size) % size;
    const ControlView& control = Controls[size_t(index)];
    if (control.Enabled && control.Template->Kind == CTL_AUTORADIOBUTTON) {
      Focus = index;
      FocusMoved = true;
      // Checked is left alone here: the dialog acts on the queued click, and the next Publish
      // shows the outcome.
      Inputs.push_back({DialogInput::Click, control.Template->Id, {}});
      return;
    }
  }
}

void DialogView::PressKey(DialogKey key) {
  const CONTROL_TEMPLATE* focused =
      Focus >= 0 && Focus < int(Controls.size()) ? Controls[size_t(Focus)].Template : nullptr;
  bool onButton = focused && IsPushButton(*focused);
  bool onRadio = focused && focused->Kind == CTL_AUTORADIOBUTTON;
  switch (key) {
    case DialogKey::Tab:
    case DialogKey::BackTab: {
      int next = NextFocus(Focus, key == DialogKey::Tab ? 1 : -1);
      if (next >= 0) Focus = next;
      FocusMoved = true;
      break;
    }
    case DialogKey::Enter:
      if (onButton) {
        Inputs.push_back({DialogInput::Click, focused->Id, {}});
      } else {
        Inputs.push_back({DialogInput::Enter, 0, {}});
      }
      break;
    case DialogKey::Escape:
      Inputs.push_back({DialogInput::Escape, 0, {}});
      break;
    case DialogKey::Space:
      if (onButton || onRadio) Inputs.push_back({DialogInput::Click, focused->Id, {}});
      break;
    case DialogKey::Up:
    case DialogKey::Left:
      if (onRadio) MoveInGroup(-1);
      break;
    case DialogKey::Down:
    case DialogKey::Right:
      if (onRadio) MoveInGroup(1);
      break;
  }
}

void DialogView::PressPad(PadButton button) {
  bool onEdit = IsEdit(Focus) && Controls[size_t(Focus)].Enabled;
  const CONTROL_TEMPLATE* focused = CanFocus(Focus) ? Controls[size_t(Focus)].Template : nullptr;
  bool onRadio = focused && focused->Kind == CTL_AUTORADIOBUTTON;
  bool onButton = focused && IsPushButton(*focused);
  switch (button) {
    case PadButton::East:
      PressKey(DialogKey::Escape);
      break;
    case PadButton::South:
      PressKey(onButton || onRadio ? DialogKey::Space : DialogKey::Enter);
      break;
    case PadButton::Up:
    case PadButton::Down:
    case PadButton::Left:
    case PadButton::Right: {
      bool back = button == PadButton::Up || button == PadButton::Left;
      bool across = button == PadButton::Left || button == PadButton::Right;
      if (onEdit) {
        PadEdit(button);
      } else if (onRadio && across) {
        PressKey(back ? DialogKey::Left : DialogKey::Right);
      } else {
        PressKey(back ? DialogKey::BackTab : DialogKey::Tab);
      }
      break;
    }
    case PadButton::West:
      if (onEdit) PadEdit(button);
      break;
    default:
      break;
  }
}

// The pad edits the focused field's text: from its end when it starts.
void DialogView::PadEdit(PadButton button) {
  const std::string& text = Controls[size_t(Focus)].Text;
  PadName name{text, PadCaret < 0 ? int(text.size()) : PadCaret};
  switch (button) {
    case PadButton::Up:
      name.Cycle(1);
      break;
    case PadButton::Down:
      name.Cycle(-1);
      break;
    case PadButton::Left:
      name.Move(-1);
      break;
    case PadButton::Right:
      name.Move(1);
      break;
    default:
      name.Erase();
      break;
  }
  PadCaret = name.Caret;
  if (name.Text != text) Typed(Focus, name.Text);
}

void DialogView::Typed(int index, const std::string& text) {
  if (!IsEdit(index)) return;
  // The copy changes at once, so the next frame draws the new text without waiting for the dialog.
  // The queue keeps one entry per field: typing A and then AB leaves a single SetText with AB.
  Controls[size_t(index)].Text = text;
  int id = Controls[size_t(index)].Template->Id;
  for (DialogInput& input : Inputs) {
    if (input.What == DialogInput::SetText && input.Id == id) {
      input.Text = text;
      return;
    }
  }
  Inputs.push_back({DialogInput::SetText, id, text});
}

void DialogView::Clicked(int index) {
  if (index < 0 || index >= int(Controls.size())) return;
  const ControlView& control = Controls[size_t(index)];
  if (!control.Enabled) return;
  Focus = index;
  FocusMoved = false;
  Inputs.push_back({DialogInput::Click, control.Template->Id, {}});
}

std::vector<DialogInput> DialogView::TakeInputs() {
  std::vector<DialogInput> taken;
  taken.swap(Inputs);
  return taken;
}

void ApplyDialogInputs(DialogRun& run, const std::vector<DialogInput>& inputs) {
  for (const DialogInput& input : inputs) {
    // An input may end the dialog: of two queued Enter presses, the second is dropped if the first
    // closed it.
    if (run.Ended) return;
    switch (input.What) {
      case DialogInput::Click:
        run.Click(input.Id);
        break;
      case DialogInput::CloseBox:
        run.Close();
        break;
      case DialogInput::Enter:
        run.PressEnter();
        break;
      case DialogInput::Escape:
        run.PressEscape();
        break;
      case DialogInput::SetText:
        run.SetText(input.Id, input.Text);
        break;
    }
  }
}

}  // namespace host::sdl
