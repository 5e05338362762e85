// Modal dialogs: built from their templates, run by the backend, with the rules
// a dialog procedure relies on (the close box, Enter and Escape, radio groups)
// and the calls it makes on its controls.
#include "host/dialog.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/outputs/recorder.h"
#include "host/services/dialog_stack.h"
#include "host/services/notices.h"
#include "host/window.h"

namespace host {
namespace {

// Open dialogs, innermost last. A dialog stays listed while its procedure
// handles WM_DESTROY, so that it can still read its controls then.
std::vector<DialogRun*>& OpenDialogs() {
  static std::vector<DialogRun*> open;
  return open;
}

DialogRun* FindDialog(HWND window) {
  for (DialogRun* run : OpenDialogs()) {
    if (run == window) return run;
  }
  return nullptr;
}

DialogControl* FindControl(HWND window, DialogRun** owner) {
  for (DialogRun* run : OpenDialogs()) {
    for (DialogControl& control : run->Controls) {
      if (&control == window) {
        if (owner) *owner = run;
        return &control;
      }
    }
  }
  return nullptr;
}

DialogControl* DialogItem(HWND dialog, int id) {
  DialogRun* run = FindDialog(dialog);
  return run ? run->Find(id) : nullptr;
}

bool IsRadio(const DialogControl& control) { return control.Template->Kind == CTL_AUTORADIOBUTTON; }

int Send(DialogRun& run, UINT message, WPARAM wParam, LPARAM lParam) {
  return run.Proc ? run.Proc(&run, message, wParam, lParam) : 0;
}

// Checks an automatic radio button and clears the others of its group: the
// controls from the last one at or before it that starts a group up to the next
// one that starts a group.
void CheckInGroup(DialogRun& run, DialogControl& chosen) {
  auto at = run.Controls.begin() + (&chosen - run.Controls.data());
  auto first = at;
  while (first != run.Controls.begin() && !(first->Template->Style & CS_GROUP)) --first;
  auto last = at + 1;
  while (last != run.Controls.end() && !(last->Template->Style & CS_GROUP)) ++last;
  for (auto it = first; it != last; ++it) {
    if (IsRadio(*it)) it->Checked = false;
  }
  chosen.Checked = true;
}

// Adds a line to a list box: at the end, or in alphabetical place when the
// list is sorted. Returns its index.
LRESULT AddListLine(DialogControl& control, const char* text) {
  std::string line = text ? text : "";
  auto place = control.Items.end();
  if (!(control.Template->Style & CS_NOSORT)) {
    place = std::find_if(control.Items.begin(), control.Items.end(), [&](const std::string& item) {
      return strcasecmp(item.c_str(), line.c_str()) > 0;
    });
  }
  place = control.Items.insert(place, line);
  return place - control.Items.begin();
}

LRESULT ControlMessage(DialogRun& run, DialogControl& control, UINT message, WPARAM wParam,
                       LPARAM lParam) {
  switch (message) {
    case LB_ADDSTRING:
      return control.Template->Kind == CTL_LISTBOX
                 ? AddListLine(control, reinterpret_cast<const char*>(lParam))
                 : -1;
    case BM_GETCHECK:
      return control.Checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
      if (wParam == BST_CHECKED && IsRadio(control)) {
        CheckInGroup(run, control);
      } else {
        control.Checked = wParam == BST_CHECKED;
      }
      return 0;
    default:
      return 0;
  }
}

void BuildControls(DialogRun& run) {
  const DIALOG_TEMPLATE& dialog = *run.Template;
  run.Controls.resize(dialog.Controls ? static_cast<size_t>(dialog.ControlCount) : 0);
  for (size_t i = 0; i < run.Controls.size(); ++i) {
    DialogControl& control = run.Controls[i];
    control.Template = &dialog.Controls[i];
    control.Text = control.Template->Text ? control.Template->Text : "";
    control.Enabled = !(control.Template->Style & CS_DISABLED);
    control.Handle = static_cast<int>(i) + 1;
  }
}

// The control the dialog manager gives the focus to when a dialog opens: the
// first enabled one with a tab stop, in template order; -1 when there is none.
int FirstTabStop(const DialogRun& run) {
  for (size_t i = 0; i < run.Controls.size(); ++i) {
    const DialogControl& control = run.Controls[i];
    if (control.Enabled && (control.Template->Style & CS_TABSTOP)) return static_cast<int>(i);
  }
  return -1;
}

// WM_INITDIALOG with the first tab stop as wParam. A procedure that returns
// nonzero asks for the focus there; one that returns 0 has placed the focus
// itself, and if it did not, the dialog's activation puts it on the first tab
// stop all the same.
void InitDialog(DialogRun& run, LPARAM initParam) {
  int first = FirstTabStop(run);
  HWND firstHandle = first >= 0 ? &run.Controls[static_cast<size_t>(first)] : nullptr;
  int wantsDefault = Send(run, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstHandle), initParam);
  if (wantsDefault || run.Focus < 0) run.FocusOn(first, true);
}

}  // namespace

DialogControl* DialogRun::Find(int id) {
  for (DialogControl& control : Controls) {
    if (control.Template->Id == id) return &control;
  }
  return nullptr;
}

void DialogRun::Click(int id) {
  if (Ended) return;
  RecordDialogAction(DialogAction::Click, id, "");
  DialogControl* control = Find(id);
  if (control && !control->Enabled) return;
  if (control && IsRadio(*control)) CheckInGroup(*this, *control);
  Send(*this, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

void DialogRun::Close() {
  if (Ended) return;
  RecordDialogAction(DialogAction::Close, 0, "");
  Send(*this, WM_CLOSE, 0, 0);
  if (!Ended) Send(*this, WM_COMMAND, IDCANCEL, 0);
}

void DialogRun::SetText(int id, const std::string& text) {
  if (Ended) return;
  RecordDialogAction(DialogAction::Set, id, text);
  DialogControl* control = Find(id);
  if (control && control->Enabled && control->Template->Kind == CTL_EDITTEXT) {
    control->Text = text;
  }
}

void DialogRun::Check(int id) {
  if (Ended) return;
  RecordDialogAction(DialogAction::Check, id, "");
  DialogControl* control = Find(id);
  if (control && control->Enabled && IsRadio(*control)) CheckInGroup(*this, *control);
}

void DialogRun::PressEnter() {
  for (const DialogControl& control : Controls) {
    if (control.Template->Kind == CTL_DEFPUSHBUTTON) {
      Click(control.Template->Id);
      return;
    }
  }
  if (Find(IDOK)) Click(IDOK);
}

void DialogRun::PressEscape() {
  if (Ended) return;
  RecordDialogAction(DialogAction::Click, IDCANCEL, "");  // replayed as a press of Cancel
  Send(*this, WM_COMMAND, IDCANCEL, 0);
  // Ours: a dialog with a close box that Cancel leaves open (New High Score
  // has no Cancel) closes as its close box closes it, by its own rule for it.
  if (!Ended && (Template->Style & DS_CLOSEBOX)) Close();
}

void DialogRun::FocusOn(int index, bool byProgram) {
  if (index < -1 || index >= static_cast<int>(Controls.size())) return;
  Focus = index;
  if (byProgram) ++FocusPlaced;
}

HWND InnermostDialog() { return OpenDialogs().empty() ? nullptr : OpenDialogs().back(); }

bool SendToDialog(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  *result = 0;
  if (DialogRun* run = FindDialog(window)) {
    *result = Send(*run, message, wParam, lParam);
    return true;
  }
  DialogRun* owner = nullptr;
  if (DialogControl* control = FindControl(window, &owner)) {
    *result = ControlMessage(*owner, *control, message, wParam, lParam);
    return true;
  }
  return false;
}

HWND FocusedControl(HWND dialog) {
  DialogRun* run = FindDialog(dialog);
  if (!run || run->Focus < 0) return nullptr;
  return &run->Controls[static_cast<size_t>(run->Focus)];
}

bool FocusDialogControl(HWND control) {
  DialogRun* owner = nullptr;
  DialogControl* item = FindControl(control, &owner);
  if (!item) return false;
  owner->FocusOn(static_cast<int>(item - owner->Controls.data()), true);
  return true;
}

bool DialogParent(HWND window, HWND* parent) {
  if (DialogRun* run = FindDialog(window)) {
    *parent = run->Owner;
    return true;
  }
  DialogRun* owner = nullptr;
  if (FindControl(window, &owner)) {
    *parent = owner;
    return true;
  }
  return false;
}

}  // namespace host

intptr_t DialogBoxParamA(HINSTANCE instance, const char* templateName, HWND owner,
                         DLGPROC dialogProc, LPARAM initParam) {
  uintptr_t id = reinterpret_cast<uintptr_t>(templateName);
  const DIALOG_TEMPLATE* dialog =
      id <= 0xFFFF ? FindDialogResource(instance, static_cast<int>(id)) : nullptr;
  if (!dialog) return -1;

  host::DialogRun run;
  run.Template = dialog;
  run.Instance = instance;
  run.Owner = owner;
  run.Proc = dialogProc;
  host::BuildControls(run);

  std::string name = std::to_string(dialog->Id);
  host::OpenDialogs().push_back(&run);
  HostRecordEvent("dialog", name + " open");
  host::InitDialog(run, initParam);
  host::EndProfileStretch();  // never hold the settings while the player chooses
  if (!run.Ended) host::ActiveBackend().RunDialog(run);
  run.Ended = true;
  intptr_t result = run.Result;  // fixed now: WM_DESTROY cannot change it
  host::Send(run, WM_DESTROY, 0, 0);
  host::OpenDialogs().pop_back();
  HostRecordEvent("dialog", name + " end " + std::to_string(result));
  return result;
}

BOOL EndDialog(HWND dialog, intptr_t result) {
  host::DialogRun* run = host::FindDialog(dialog);
  if (!run) return FALSE;
  run->Ended = true;
  run->Result = result;
  return TRUE;
}

HWND GetDlgItem(HWND dialog, int id) { return host::DialogItem(dialog, id); }

BOOL EnableWindow(HWND control, BOOL enable) {
  host::DialogControl* item = host::FindControl(control, nullptr);
  if (!item) return FALSE;
  BOOL wasDisabled = item->Enabled ? FALSE : TRUE;
  item->Enabled = enable != FALSE;
  return wasDisabled;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  host::DialogControl* item = host::DialogItem(dialog, id);
  return item && item->Checked ? BST_CHECKED : BST_UNCHECKED;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  host::DialogControl* item = host::DialogItem(dialog, id);
  if (!item) return FALSE;
  host::ControlMessage(*host::FindDialog(dialog), *item, BM_SETCHECK, check, 0);
  return TRUE;
}

BOOL SetDlgItemTextA(HWND dialog, int id, const char* text) {
  host::DialogControl* item = host::DialogItem(dialog, id);
  if (!item) return FALSE;
  item->Text = text ? text : "";
  return TRUE;
}

UINT GetDlgItemTextA(HWND dialog, int id, char* text, int maxCount) {
  if (!text || maxCount <= 0) return 0;
  host::DialogControl* item = host::DialogItem(dialog, id);
  size_t length = item ? std::min(item->Text.size(), static_cast<size_t>(maxCount - 1)) : 0;
  if (length) std::memcpy(text, item->Text.data(), length);
  text[length] = '\0';
  return static_cast<UINT>(length);
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  host::DialogControl* item = host::DialogItem(dialog, id);
  if (!item) return 0;
  return host::ControlMessage(*host::FindDialog(dialog), *item, message, wParam, lParam);
}
