// Text on the surface: a bold font of a given size and colour, numbers and
// strings drawn with it, and the return to the system font.
#include <cstdio>
#include <cstring>

#include "gfx/MEMDC.h"

// Only the size and weight of FontRec change; the rest stays zero.
int MEM_DC::SetFont(int Width, int Height, unsigned long Color) {
  FontRec.lfWidth = Width;
  FontRec.lfHeight = Height;
  FontRec.lfWeight = FW_BOLD;
  hFont = CreateFontIndirectA(&FontRec);
  TextColor = COLORREF(Color);
  TransparentText = true;
  return 0;
}

int MEM_DC::DisplayText(int Number, int X, int Y) {
  char text[30];
  std::snprintf(text, sizeof text, "%d", Number);
  return DisplayText(text, X, Y);
}

// (X, Y) is the top-left corner of the first character cell. Glyph pixels take
// the colour-table index nearest to the text colour; nothing else changes.
int MEM_DC::DisplayText(const char* Text, int X, int Y) {
  if (!Text || !Surface) return 0;
  SURFACE_TARGET target{Surface, StorageWidth(), GetWidth(), GetHeight()};
  HFONT font = hFont ? hFont : HostSystemFont();
  BYTE index = NearestColorIndex(ColorTable, 256, TextColor);
  HostDrawText(font, Text, int(std::strlen(Text)), X, Y, index, target);
  return 0;
}

// Fonts stay in the host's cache, so nothing is released; the text colour and
// the transparent background stay as SetFont left them.
int MEM_DC::DeleteFont() {
  hFont = HostSystemFont();
  return 0;
}
