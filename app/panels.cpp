// The title view's text panels: fixed lines of bold text, and for two of them
// pictures from the Misc pack, drawn into the surface in every frame in which
// the panel is chosen; and the About box's procedure.
#include "app/panels.h"

#include "app/COLORS.h"
#include "app/Zorvites.h"
#include "app/resource.h"
#include "host/dialog.h"
#include "host/window.h"

namespace {

constexpr int FontWidth = 10;
constexpr int FontHeight = 15;
constexpr int LineSpacing = 15;

// The author's two lines, shared by the story and the two other panels.
const char* const AuthorLine = "         The Zorvites Project";
const char* const ContactLine = "         Write to us on the issue tracker";

// The story: two paragraphs of 9 and 2 lines, then the author. An empty line
// draws nothing but keeps its place.
const char* const StoryLines[] = {
    "   For ages we wondered what lies beyond our",
    "sky. The wondering is over: we have found life",
    "out there, and it is no friend of ours. It is",
    "not built on carbon, and it is looking for a",
    "new home. Ours. While others argued for the",
    "well-being of the newcomers, the government",
    "quietly sent you out on a mission of your own.",
    "No fleet, no allies, no help will come. You",
    "alone stand between them and the ground.",
    "   Hold the line, pilot, and make every shot",
    "count: carbon against non-carbon, to the end!",
    "",
    AuthorLine,
    ContactLine,
};

const char* const CreatorLines[] = {
    "   Zorvex: Kelmorath",
    "",
    "   Written by the Zorvites Project.",
    "Ideas and bug reports are always welcome:",
    "send them to the project's issue tracker. The",
    "game comes as it is, with no warranty. Now go",
    "and show those silicon aliens who is boss!",
    "",
    AuthorLine,
    ContactLine,
};

const char* const InfoLines[] = {
    "Zorvex: Kelmorath v2.0",
    "",
    "     (C) The Zorvites Project and its",
    "     contributors; see the project's licence.",
};

// Draws `count` lines at x, one below the other from y, in the font set last.
void DrawLines(const char* const* lines, int count, int x, int y) {
  for (int n = 0; n < count; ++n) {
    if (lines[n][0] != '\0') SprDrv->DisplayText(lines[n], x, y + LineSpacing * n);
  }
}

template <int N>
constexpr int Count(const char* const (&)[N]) {
  return N;
}

}  // namespace

void DisplayStory() {
  SprDrv->SetFont(FontWidth, FontHeight, GREEN);
  DrawLines(StoryLines, Count(StoryLines), 5, 120);
  SprDrv->DeleteFont();
}

void DisplayCreator() {
  SprDrv->TransBlt(Misc[1], 180, 55, char(255));
  SprDrv->SetFont(FontWidth, FontHeight, YELLOW);
  DrawLines(CreatorLines, Count(CreatorLines), 15, 170);
  SprDrv->DeleteFont();
}

void DisplayInfo() {
  SprDrv->TransBlt(Misc[1], 15, 185, char(255));
  SprDrv->TransBlt(Misc[2], 415, 175, 0);
  SprDrv->SetFont(FontWidth, FontHeight, PURPLE);
  DrawLines(InfoLines, Count(InfoLines), 20, 80);
  SprDrv->DeleteFont();
  SprDrv->SetFont(FontWidth, FontHeight, MAGENTA);
  SprDrv->DisplayText(AuthorLine, 20, 350);
  SprDrv->DisplayText(ContactLine, 20, 365);
  SprDrv->DeleteFont();
}

// Only the close actions are handled; everything else is the dialog's default.
int AboutDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)lParam;
  if (message == WM_COMMAND && (wParam == IDC_ABOUT_OK || wParam == IDCANCEL)) EndDialog(hDlg, 1);
  return 0;
}
