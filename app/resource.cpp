// The program's resources as data: the main menu, the dialog templates and the
// bitmaps, the counterpart of a resource script.
#include "app/resource.h"

#include "host/window.h"

namespace {

// A flat list: the commands after a MENU_POPUP belong to it until the next popup, so the order of
// rows is the structure of the menu. No length is stored beside the list, which is why the
// MENU_END row must stay last. Popups and the separator carry id 0, which no IDM_ command uses.
const MENU_ITEM MainMenu[] = {
    {MENU_POPUP, "&Game", 0, 0},
    {MENU_COMMAND, "&New", IDM_NEW, 0},
    {MENU_COMMAND, "&Pause", IDM_PAUSE, 0},
    {MENU_COMMAND, "&High Scores...", IDM_HIGHSCORES, 0},
    {MENU_COMMAND, "&Settings...", IDM_SETTINGS, 0},
    {MENU_SEPARATOR, nullptr, 0, 0},
    {MENU_COMMAND, "&Exit", IDM_EXIT, 0},
    {MENU_POPUP, "&Information", 0, 0},
    {MENU_COMMAND, "&Story...", IDM_STORY, 0},
    {MENU_COMMAND, "&Creator...", IDM_CREATOR, 0},
    {MENU_COMMAND, "&Zorvites Project...", IDM_PUBLISHER, 0},
    {MENU_POPUP, "&Help", 0, MF_HELP},
    {MENU_COMMAND, "&About...", IDM_ABOUT, 0},
    {MENU_END, nullptr, 0, 0},
};

// Id 1 is the number WinMain gives to LoadMenuA.
const MENU_RESOURCE Menus[] = {{1, MainMenu}};

// Dialog templates: positions and sizes in dialog units of the 8-point dialog
// font; controls in template order, which is also their tab order.
const char* const DialogFont = "MS Sans Serif";

// Control ids need to be unique only within one dialog: 101 is the Ok button here and the group
// box in the settings. AboutDlgProc closes the box on IDC_ABOUT_OK, so the two must change
// together. The line at y 107 lies at half the height of the rights text, which covers 103 to 111.
// The bitmap has id -1 and names its picture in the last field.
const CONTROL_TEMPLATE AboutControls[] = {
    {CTL_ETCHEDFRAME, IDC_ABOUT_FRAME, 4, 4, 236, 68, "", CS_SUNKEN, 0},
    {CTL_ETCHEDHORZ, IDC_ABOUT_LINE, 4, 107, 236, 1, "", 0, 0},
    {CTL_CTEXT, IDC_ABOUT_RIGHTS, 60, 103, 128, 8, "(C) The Zorvites Project", 0, 0},
    {CTL_DEFPUSHBUTTON, IDC_ABOUT_OK, 92, 116, 50, 14, "Ok", CS_TABSTOP, 0},
    {CTL_CTEXT, IDC_ABOUT_TITLE, 20, 40, 200, 8, "Kelmorath", 0, 0},
    {CTL_CTEXT, IDC_ABOUT_CREDIT, 40, 52, 163, 8, "Programmed by the Zorvites Project", 0, 0},
    {CTL_CTEXT, IDC_ABOUT_CONTACT, 44, 60, 161, 8, "Write to us on the issue tracker", 0, 0},
    {CTL_BITMAP, -1, 24, 8, 0, 0, nullptr, 0, IDB_BANNER},
};

// The two radio buttons stand between the rows marked CS_GROUP, the box and the resolution button,
// and should stay there when rows are moved. SettingsDlgProc acts on the ids of the four push
// buttons.
const CONTROL_TEMPLATE SettingsControls[] = {
    {CTL_DEFPUSHBUTTON, IDOK, 108, 6, 50, 14, "OK", CS_TABSTOP, 0},
    {CTL_PUSHBUTTON, IDCANCEL, 108, 26, 50, 14, "Cancel", CS_TABSTOP, 0},
    {CTL_GROUPBOX, IDC_SET_GROUP, 4, 4, 96, 60, "Control", CS_GROUP, 0},
    {CTL_AUTORADIOBUTTON, IDC_SET_JOY1, 16, 17, 60, 12, "Joy Stick 1", CS_TABSTOP, 0},
    {CTL_AUTORADIOBUTTON, IDC_SET_JOY2, 16, 30, 60, 12, "Joy Stick 2", CS_TABSTOP, 0},
    {CTL_PUSHBUTTON, IDC_SET_RESOLUTION, 4, 69, 96, 14, "Change Resolution...",
     CS_GROUP | CS_TABSTOP, 0},
    {CTL_PUSHBUTTON, IDC_SET_CONFIGURE, 12, 47, 80, 14, "Configure Joysticks...", CS_TABSTOP, 0},
};

// CS_NOSORT keeps rows in the order they were added. Names and scores are two separate lists, so
// sorting either by itself would part a name from its score.
constexpr UINT ScoreListStyle = CS_BORDER | CS_VSCROLL | CS_NOSORT | CS_NOSELECT | CS_TABSTOP;

// The lists share their top and height so that equal rows line up, and they touch: the names end
// at 4 + 120 = 124, where the scores begin.
const CONTROL_TEMPLATE ScoresControls[] = {
    {CTL_DEFPUSHBUTTON, IDOK, 92, 108, 50, 14, "OK", CS_TABSTOP, 0},
    {CTL_LTEXT, IDC_NAME_LABEL, 4, 4, 60, 8, "Name:", 0, 0},
    {CTL_LTEXT, IDC_SCORE_LABEL, 124, 4, 60, 8, "Score:", 0, 0},
    {CTL_LISTBOX, IDC_NAME_LIST, 4, 13, 120, 95, "", ScoreListStyle | CS_SUNKEN, 0},
    {CTL_LISTBOX, IDC_SCORE_LIST, 124, 13, 112, 95, "", ScoreListStyle, 0},
};

// The score line repeats the x and width of the edit field, 36 and 124, and so sits centred below
// it.
const CONTROL_TEMPLATE NewHighControls[] = {
    {CTL_DEFPUSHBUTTON, IDOK, 168, 9, 50, 14, "OK", CS_TABSTOP, 0},
    {CTL_EDITTEXT, IDC_NAME_EDIT, 36, 9, 124, 13, "", CS_BORDER | CS_NOHSCROLL | CS_TABSTOP, 0},
    {CTL_LTEXT, IDC_NAME_LABEL, 4, 9, 32, 8, "Name:", 0, 0},
    {CTL_CTEXT, IDC_SCORE_LINE, 36, 30, 124, 8, "Score:", 0, 0},
};

// Takes the length from the array's type, so a control added to a template is counted without
// further change; a plain pointer does not compile here.
template <int N>
constexpr int Count(const CONTROL_TEMPLATE (&)[N]) {
  return N;
}

// A template is known by its id, not its position: the ids are 1, 3, 4 and 5.
const DIALOG_TEMPLATE Dialogs[] = {
    {IDD_ABOUT, "About Zorvex v2.0", 0, 0, 243, 131, 8, DialogFont,
     DS_TOPLEFT_OF_OWNER | DS_CLOSEBOX | DS_SIZEBORDER, AboutControls, Count(AboutControls)},
    {IDD_SETTINGS, "Game Settings", 0, 0, 164, 86, 8, DialogFont, DS_TOPLEFT_OF_OWNER | DS_CLOSEBOX,
     SettingsControls, Count(SettingsControls)},
    {IDD_HIGHSCORES, "High Scores", 0, 0, 240, 127, 8, DialogFont,
     DS_TOPLEFT_OF_OWNER | DS_CLOSEBOX, ScoresControls, Count(ScoresControls)},
    // Deliberately the original's spelling and its two blanks: the caption stays as it was.
    {IDD_NEWHIGH, "Congradulations!  New High Score!", 0, 0, 223, 47, 8, DialogFont,
     DS_CENTER_SCREEN | DS_CLOSEBOX, NewHighControls, Count(NewHighControls)},
};

// Pictures read from the data folder: the window icon and the About banner.
const BITMAP_RESOURCE Bitmaps[] = {
    {IDI_ICON, "Icon.bmp", nullptr, 0},
    {IDB_BANNER, "Banner.bmp", nullptr, 0},
};

}  // namespace

// These counts are written by hand and must follow the arrays; one too high would describe rows
// past an array's end. The extern declaration in the header makes this const visible to main.cpp.
const RESOURCE_TABLE AppResources = {Menus, 1, Dialogs, 4, Bitmaps, 2};
