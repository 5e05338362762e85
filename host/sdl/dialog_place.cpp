// Placing and sizing an open dialog's window inside the main window's client area.
#include "host/sdl/dialog_place.h"

#include <imgui.h>
#include <imgui_internal.h>  // FindWindowByName: where the player left the window

#include <algorithm>

namespace host::sdl {

namespace {

// The main window's client area below the menu bar, in window points.
struct ClientArea {
  ImVec2 Min;
  ImVec2 Max;
  ImVec2 Size() const { return ImVec2(Max.x - Min.x, Max.y - Min.y); }
};

ClientArea ClientAreaOf(const DialogLook& look) {
  ImVec2 display = ImGui::GetIO().DisplaySize;
  return {ImVec2(0, look.ClientTop), ImVec2(display.x, std::max(look.ClientTop, display.y))};
}

// Over the picture in full screen: its middle, kept inside the area.
ImVec2 CentredOverPicture(const DialogLook& look, ImVec2 size, const ClientArea& area) {
  auto centre = [&](int axis, float low, float high, float extent) {
    float middle = (look.PictureMin[axis] + look.PictureMax[axis] - extent) / 2;
    return std::clamp(middle, low, std::max(low, high - extent));
  };
  return ImVec2(centre(0, area.Min.x, area.Max.x, size.x),
                centre(1, area.Min.y, area.Max.y, size.y));
}

bool HasPicture(const DialogLook& look) {
  return look.PictureMax[0] > look.PictureMin[0] && look.PictureMax[1] > look.PictureMin[1];
}

// Where the dialog's window goes: at the top left of the main window's client
// area, centred in it (the window is the only screen this host has), or at
// the template's own place in that area. In full screen, every dialog opens
// centred over the game's picture instead: the screen's corner is a black bar.
ImVec2 DialogPosition(const DIALOG_TEMPLATE& dialog, const DialogUnits& units, ImVec2 size,
                      const ClientArea& area, const DialogLook& look) {
  if (HasPicture(look)) return CentredOverPicture(look, size, area);
  if (dialog.Style & DS_CENTER_SCREEN) {
    return ImVec2(area.Min.x + std::max(0.0f, (area.Size().x - size.x) / 2),
                  area.Min.y + std::max(0.0f, (area.Size().y - size.y) / 2));
  }
  if (dialog.Style & DS_TOPLEFT_OF_OWNER) return area.Min;
  return ImVec2(area.Min.x + float(units.X(dialog.X)), area.Min.y + float(units.Y(dialog.Y)));
}

// The dialog's size with its title bar, its font pushed at `fontScale`.
ImVec2 DialogSize(const DIALOG_TEMPLATE& dialog, ImFont* font, float fontScale,
                  DialogUnits* units) {
  font->Scale = fontScale;
  ImGui::PushFont(font);
  *units = MeasureDialogUnits(font);
  ImVec2 size(float(units->X(dialog.Cx)), float(units->Y(dialog.Cy)) + ImGui::GetFrameHeight());
  ImGui::PopFont();
  return size;
}

// How much smaller than its font's size the dialog is drawn so that it fits
// the area: 1 when it fits as it is. Rounding to whole pixels can leave it a
// pixel too large, so the fit is tried again a few times.
float FitInto(const DIALOG_TEMPLATE& dialog, ImFont* font, float fontScale, ImVec2 area) {
  constexpr int kTries = 6;
  float fit = 1.0f;
  DialogUnits units;
  for (int i = 0; i < kTries; ++i) {
    ImVec2 size = DialogSize(dialog, font, fontScale * fit, &units);
    if (size.x <= area.x && size.y <= area.y) break;
    fit *= std::min(1.0f, std::min(area.x / size.x, area.y / size.y)) * 0.98f;
  }
  return fit;
}

// The window's place from the last frame, moved back inside the area where
// it has left it (dragged by its caption); false when it lies inside.
bool KeptInside(const char* title, const ClientArea& area, ImVec2* place) {
  ImGuiWindow* window = ImGui::FindWindowByName(title);
  if (!window) return false;
  ImVec2 pos = window->Pos;
  ImVec2 size = window->Size;
  float right = std::max(area.Min.x, area.Max.x - size.x);
  float bottom = std::max(area.Min.y, area.Max.y - size.y);
  *place = ImVec2(std::clamp(pos.x, area.Min.x, right), std::clamp(pos.y, area.Min.y, bottom));
  return place->x != pos.x || place->y != pos.y;
}

}  // namespace

DialogPlace PlaceDialog(DialogView& view, const DialogLook& look, ImFont* font, const char* title) {
  const DIALOG_TEMPLATE& dialog = *view.Template;
  // The font is made for 8 points; other sizes scale it, and so does a fit.
  float points = dialog.FontPoints > 0 ? float(dialog.FontPoints) / 8.0f : 1.0f;
  ClientArea area = ClientAreaOf(look);
  float fit = FitInto(dialog, font, points, area.Size());
  DialogPlace place;
  place.FontScale = points * fit;
  place.Scale = look.Scale * fit;
  ImVec2 size = DialogSize(dialog, font, place.FontScale, &place.Units);

  const float placedFor[4] = {place.Scale, area.Size().x, area.Size().y, area.Min.y};
  bool placeAnew = !std::equal(placedFor, placedFor + 4, view.PlacedFor);
  std::copy(placedFor, placedFor + 4, view.PlacedFor);
  bool sizable = (dialog.Style & DS_SIZEBORDER) != 0;
  ImGuiCond placing = placeAnew ? ImGuiCond_Always : ImGuiCond_Appearing;
  ImGui::SetNextWindowPos(DialogPosition(dialog, place.Units, size, area, look), placing);
  ImGui::SetNextWindowSize(size, sizable ? placing : ImGuiCond_Always);
  ImGui::SetNextWindowSizeConstraints(ImVec2(0, 0), area.Size());
  ImVec2 inside;
  if (!placeAnew && KeptInside(title, area, &inside)) {
    ImGui::SetNextWindowPos(inside, ImGuiCond_Always);
  }
  return place;
}

}  // namespace host::sdl
