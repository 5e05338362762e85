// Basic types of the host layer: handles, integer widths and the small records
// (rectangles, messages) that the game's window code passes around.
#pragma once

#include <cstdint>

#include "formats/records.h"

typedef void* HWND;       // a window or a dialog control (host window record)
typedef void* HINSTANCE;  // the program's resource table (see host/resource.h)
typedef void* HDC;        // a drawing context: the screen context of a window
typedef void* HMENU;
typedef void* HICON;
typedef void* HCURSOR;
typedef void* HBRUSH;
typedef void* HPALETTE;  // a logical palette object (host/gdi.h)
typedef void* HGLOBAL;   // a zero-filled memory block; its handle is its address
typedef void* HLOCAL;

typedef int BOOL;  // BYTE, WORD and DWORD are in formats/records.h
typedef unsigned int UINT;
typedef uint32_t COLORREF;  // red in the lowest byte, then green, then blue
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;

#ifndef FALSE
#define FALSE 0
#define TRUE 1
#endif

#define LOWORD(l) ((WORD)(((uintptr_t)(l)) & 0xFFFF))
#define HIWORD(l) ((WORD)((((uintptr_t)(l)) >> 16) & 0xFFFF))
#define RGB(r, g, b) \
  ((COLORREF)(((BYTE)(r)) | (((WORD)(BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)((c) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
#define MAKEINTRESOURCE(i) ((const char*)(uintptr_t)(WORD)(i))

struct RECT {
  int left;
  int top;
  int right;
  int bottom;
};

struct POINT {
  int x;
  int y;
};

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
};

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef int (*DLGPROC)(HWND, UINT, WPARAM, LPARAM);
