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

// Controls of the About box (template 1).
#define IDC_ABOUT_FRAME 102
#define IDC_ABOUT_LINE 105
#define IDC_ABOUT_RIGHTS 106
#define IDC_ABOUT_OK 101
#define IDC_ABOUT_TITLE 108
#define IDC_ABOUT_CREDIT 112
#define IDC_ABOUT_CONTACT 113

// Controls of the Game Settings dialog (template 3); OK and Cancel are IDOK, IDCANCEL.
#define IDC_SET_GROUP 101
#define IDC_SET_JOY1 102
#define IDC_SET_JOY2 103
#define IDC_SET_RESOLUTION 104
#define IDC_SET_CONFIGURE 106

// Controls of the High Scores (template 4) and New High Score (template 5) dialogs.
#define IDC_NAME_LABEL 102
#define IDC_SCORE_LABEL 103
#define IDC_NAME_LIST 107
#define IDC_SCORE_LIST 108
#define IDC_NAME_EDIT 109
#define IDC_SCORE_LINE 110

// Bitmaps.
#define IDI_ICON 1
#define IDB_BANNER 101

// The program's resource table, handed to WinMain as its instance.
extern const RESOURCE_TABLE AppResources;
