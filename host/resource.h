// Resources as data: the menu, dialog templates and bitmaps that the program
// hands to the host in one table, the counterpart of a resource script.
#pragma once

#include <cstddef>

#include "host/types.h"

// ---- Menus -----------------------------------------------------------------
enum MENU_ITEM_KIND { MENU_POPUP, MENU_COMMAND, MENU_SEPARATOR, MENU_END };

#define MF_HELP 0x4000  // a popup placed at the right end of the bar

// A menu is a flat list: a MENU_POPUP opens a drop-down whose items follow it
// up to the next MENU_POPUP or the MENU_END that closes the whole menu.
// An '&' in a label marks the letter that Alt opens it with.
struct MENU_ITEM {
  MENU_ITEM_KIND Kind;
  const char* Label;
  UINT Id;
  UINT Flags;
};

struct MENU_RESOURCE {
  int Id;
  const MENU_ITEM* Items;  // ends with MENU_END
};

// ---- Dialog templates ----------------------------------------------------------
enum CONTROL_KIND {
  CTL_PUSHBUTTON,
  CTL_DEFPUSHBUTTON,
  CTL_LTEXT,  // static text, left aligned
  CTL_CTEXT,  // static text, centred
  CTL_GROUPBOX,
  CTL_AUTORADIOBUTTON,
  CTL_EDITTEXT,  // single-line edit field
  CTL_LISTBOX,
  CTL_ETCHEDFRAME,
  CTL_ETCHEDHORZ,
  CTL_BITMAP  // a picture control showing a bitmap resource at its own size
};

// Control style flags.
#define CS_GROUP 0x0001  // starts a group (radio buttons)
#define CS_TABSTOP 0x0002
#define CS_BORDER 0x0004
#define CS_VSCROLL 0x0008
#define CS_NOSELECT 0x0010  // list box without selection
#define CS_NOSORT 0x0020
#define CS_SUNKEN 0x0040
#define CS_NOHSCROLL 0x0080  // edit field: input stops when the visible width is full
#define CS_DISABLED 0x0100

struct CONTROL_TEMPLATE {
  CONTROL_KIND Kind;
  int Id;            // -1 for controls without one
  int X, Y, Cx, Cy;  // dialog units
  const char* Text;  // for CTL_BITMAP: unused (see BitmapId)
  UINT Style;
  int BitmapId;  // CTL_BITMAP only
};

// Dialog placement and frame.
#define DS_TOPLEFT_OF_OWNER 0x0001  // at the top-left corner of the owner's client area
#define DS_CENTER_SCREEN 0x0002
#define DS_CLOSEBOX 0x0004
#define DS_SIZEBORDER 0x0008

struct DIALOG_TEMPLATE {
  int Id;
  const char* Caption;
  int X, Y, Cx, Cy;  // dialog units
  int FontPoints;    // the dialog font's size; dialog units follow from it
  const char* FontFace;
  UINT Style;
  const CONTROL_TEMPLATE* Controls;
  int ControlCount;
};

// ---- Bitmaps and icons ----------------------------------------------------------
// An image resource: an uncompressed bitmap file held in memory (or read from
// the data directory when Data is null and FileName names it).
struct BITMAP_RESOURCE {
  int Id;
  const char* FileName;
  const BYTE* Data;
  size_t Size;
};

// ---- The program's resource table ---------------------------------------------
struct RESOURCE_TABLE {
  const MENU_RESOURCE* Menus;
  int MenuCount;
  const DIALOG_TEMPLATE* Dialogs;
  int DialogCount;
  const BITMAP_RESOURCE* Bitmaps;  // the window icon is bitmap resource 1
  int BitmapCount;
};

// The instance handle that WinMain receives is the program's resource table.
inline HINSTANCE InstanceFromResources(const RESOURCE_TABLE* table) {
  return const_cast<RESOURCE_TABLE*>(table);
}
const MENU_RESOURCE* FindMenuResource(HINSTANCE instance, int id);
const DIALOG_TEMPLATE* FindDialogResource(HINSTANCE instance, int id);
const BITMAP_RESOURCE* FindBitmapResource(HINSTANCE instance, int id);
