// Identifiers of the program's resources: the menu commands, the dialog
// templates and their controls, and the bitmaps.
#pragma once

#include "host/resource.h"

// Menu commands.
#define IDM_EXIT 1
#define IDM_NEW 2
#define IDM_PAUSE 3
#define IDM_HIGHSCORES 4
#define IDM_STORY 5
#define IDM_CREATOR 6
#define IDM_PUBLISHER 7
#define IDM_SETTINGS 8
#define IDM_ABOUT 9

// Dialog templates.
#define IDD_ABOUT 1
#define IDD_SETTINGS 3
#define IDD_HIGHSCORES 4
#define IDD_NEWHIGH 5

// Bitmaps.
#define IDI_ICON 1
#define IDB_BANNER 101

// The program's resource table, handed to WinMain as its instance.
extern const RESOURCE_TABLE AppResources;
