// The program's resources as data: the main menu, the dialog templates and the
// bitmaps, the counterpart of a resource script.
#include "app/resource.h"

namespace {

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

const MENU_RESOURCE Menus[] = {{1, MainMenu}};

// Pictures read from the data folder: the window icon and the About banner.
const BITMAP_RESOURCE Bitmaps[] = {
    {IDI_ICON, "Icon.bmp", nullptr, 0},
    {IDB_BANNER, "Banner.bmp", nullptr, 0},
};

}  // namespace

const RESOURCE_TABLE AppResources = {Menus, 1, nullptr, 0, Bitmaps, 2};
