// Modal dialogs built from the templates of host/resource.h, and the calls a
// dialog procedure uses on its controls. While a dialog is open no tick runs
// and the last frame stays shown.
#pragma once

#include "host/types.h"

#define LB_ADDSTRING 0x0180
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BST_UNCHECKED 0
#define BST_CHECKED 1

// Runs dialog template `templateName` (MAKEINTRESOURCE(id)) as a modal dialog
// owned by `owner`. The procedure gets WM_INITDIALOG (wParam: the first enabled
// tab stop, lParam = initParam); the keyboard focus goes to that control unless
// the procedure returns 0 having placed it with SetFocus. Then it gets
// WM_COMMAND with a control id for buttons, WM_CLOSE from the close box and
// WM_DESTROY before the dialog goes away. A WM_CLOSE that the procedure leaves
// alone (the dialog is still open after it) becomes WM_COMMAND IDCANCEL; Enter
// sends the default button (IDOK where there is one) and Escape sends IDCANCEL
// (and, in a dialog with a close box that this leaves open, acts as the close box).
// Returns the result given to EndDialog, or -1 when the template is missing.
intptr_t DialogBoxParamA(HINSTANCE instance, const char* templateName, HWND owner,
                         DLGPROC dialogProc, LPARAM initParam);
BOOL EndDialog(HWND dialog, intptr_t result);

HWND GetDlgItem(HWND dialog, int id);
BOOL EnableWindow(HWND control, BOOL enable);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);  // checking a radio button clears its group
BOOL SetDlgItemTextA(HWND dialog, int id, const char* text);
UINT GetDlgItemTextA(HWND dialog, int id, char* text, int maxCount);  // cut to maxCount - 1
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
