// The dialogs open at the moment, as the window services see them: focus,
// parents and messages sent to a dialog or one of its controls. Internal to host/.
#pragma once

#include "host/types.h"

namespace host {

// The innermost open dialog, or null when none is open.
HWND InnermostDialog();

// Delivers a message sent to an open dialog (to its procedure) or to one of
// its controls (list-box and button messages). False when `window` is neither.
bool SendToDialog(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// The owner of an open dialog, or the dialog of one of its controls. False
// when `window` is neither.
bool DialogParent(HWND window, HWND* parent);

}  // namespace host
