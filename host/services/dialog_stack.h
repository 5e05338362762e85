// The dialogs open at the moment, as the window services see them: focus,
// parents and messages sent to a dialog or one of its controls. Internal to host/services/.
#pragma once

#include "host/types.h"

namespace host {

// The innermost open dialog, or null when none is open.
HWND InnermostDialog();

// The control of open dialog `dialog` that has the keyboard focus; null when
// none has, or `dialog` is no open dialog.
HWND FocusedControl(HWND dialog);

// Gives the keyboard focus to `control` of an open dialog, as its procedure
// asks. False when `control` is no control of an open dialog.
bool FocusDialogControl(HWND control);

// Delivers a message sent to an open dialog (to its procedure) or to one of
// its controls (list-box and button messages). False when `window` is neither.
bool SendToDialog(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// The owner of an open dialog, or the dialog of one of its controls. False
// when `window` is neither.
bool DialogParent(HWND window, HWND* parent);

}  // namespace host
