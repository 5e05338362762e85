// The title view's text panels (story, creator, information), drawn into the
// surface every frame one is chosen, and the About box.
#pragma once

#include "host/types.h"

// Each draws one panel over whatever the frame holds so far: its pictures from
// the Misc pack first, then its lines of text. They keep no state.
void DisplayStory();
void DisplayCreator();
void DisplayInfo();

// The About box (template 1): its "Ok" button, its close box and Escape close it
// with result 1. Returns 0.
int AboutDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
