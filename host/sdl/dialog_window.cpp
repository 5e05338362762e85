// An open dialog drawn with ImGui: a window with the dialog's caption and close
// box, placed as dialog_place.h says, and its controls at their template places
// in dialog units (push and radio buttons, group box, static and centred text,
// a single-line edit field, list boxes, etched frames and lines, pictures).
#include "host/sdl/dialog_window.h"

#include <imgui.h>
#include <imgui_internal.h>  // GetActiveID, ClearActiveID: the caret follows the keyboard focus

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "host/sdl/dialog_place.h"
#include "host/sdl/menu_bar.h"

namespace host::sdl {

namespace {

// The two etching colours are drawn one pixel apart, which makes a line look like a groove.
const ImU32 kEtchShadow = IM_COL32(160, 160, 160, 255);
const ImU32 kEtchLight = IM_COL32(255, 255, 255, 255);
const ImU32 kDefaultFrame = IM_COL32(0, 0, 0, 255);
const ImU32 kFocusDots = IM_COL32(0, 0, 0, 255);
const ImVec4 kFieldWhite(1.0f, 1.0f, 1.0f, 1.0f);
const ImVec4 kButtonFace(0.88f, 0.88f, 0.88f, 1.0f);
const ImVec4 kButtonHovered(0.80f, 0.87f, 0.96f, 1.0f);
const ImVec4 kButtonPressed(0.70f, 0.78f, 0.90f, 1.0f);
const ImVec4 kButtonBorder(0.45f, 0.45f, 0.45f, 1.0f);

// Counts bytes and includes the closing zero, so a field edits at most 255 bytes of text.
constexpr size_t kEditBufferSize = 256;

// Everything a control needs to draw itself.
struct Layout {
  // Not const: the controls record clicks, typed text and focus changes here while they are drawn.
  DialogView& View;
  const DialogLook& Look;
  float Scale;  // the dialog's own: pictures and the focus mark of buttons follow it
  DialogUnits Units;
  ImVec2 Origin;  // the dialog's client area, top left, in screen pixels
  ImFont* Font;
  // Shapes are painted in the order they are added, so a background patch has to come before the
  // text on it.
  ImDrawList* Draw;
};

struct Box {
  ImVec2 Min;
  ImVec2 Max;
  float Width() const { return Max.x - Min.x; }
  float Height() const { return Max.y - Min.y; }
};

// Place and size are rounded separately, so equal template widths give equal pixel widths wherever
// the controls stand. With BaseX 6, X 5 and Cx 50 the box starts at 8 (from 7.5) and is 75 wide,
// ending at 83.
Box ControlBox(const Layout& layout, const CONTROL_TEMPLATE& control) {
  ImVec2 min(layout.Origin.x + float(layout.Units.X(control.X)),
             layout.Origin.y + float(layout.Units.Y(control.Y)));
  ImVec2 size(float(layout.Units.X(control.Cx)), float(layout.Units.Y(control.Cy)));
  return {min, ImVec2(min.x + size.x, min.y + size.y)};
}

ImU32 TextColor(bool enabled) {
  return ImGui::GetColorU32(enabled ? ImGuiCol_Text : ImGuiCol_TextDisabled);
}

// A label as shown: an '&' marks a letter and is not drawn ("&&" is an '&').
std::string Shown(const std::string& text) { return ParseMenuLabel(text.c_str()).Text; }

// The dotted rectangle of the control with the keyboard focus.
void DrawFocusDots(ImDrawList* draw, ImVec2 min, ImVec2 max) {
  // One pixel drawn, one left out: from 10 to 15 the dots fall on 10, 12 and 14. The far edges lie
  // at max - 1, so the rectangle stays inside max.
  for (float x = min.x; x < max.x; x += 2.0f) {
    draw->AddRectFilled(ImVec2(x, min.y), ImVec2(x + 1, min.y + 1), kFocusDots);
    draw->AddRectFilled(ImVec2(x, max.y - 1), ImVec2(x + 1, max.y), kFocusDots);
  }
  for (float y = min.y; y < max.y; y += 2.0f) {
    draw->AddRectFilled(ImVec2(min.x, y), ImVec2(min.x + 1, y + 1), kFocusDots);
    draw->AddRectFilled(ImVec2(max.x - 1, y), ImVec2(max.x, y + 1), kFocusDots);
  }
}

void DrawEtchedRect(ImDrawList* draw, ImVec2 min, ImVec2 max) {
  // The light rectangle is the shadow one moved a pixel right and down, and is drawn second, so it
  // covers the shadow where they cross. Together they fill min to max.
  draw->AddRect(min, ImVec2(max.x - 1, max.y - 1), kEtchShadow);
  draw->AddRect(ImVec2(min.x + 1, min.y + 1), max, kEtchLight);
}

bool IsPushButton(const ControlView& control) {
  return control.Template->Kind == CTL_PUSHBUTTON || control.Template->Kind == CTL_DEFPUSHBUTTON;
}

// The push button that Enter presses now: the focused one, or else the default one.
bool ShowsAsDefault(const DialogView& view, int index) {
  // Has to agree with DialogView::PressKey, which clicks a focused push button on Enter. While the
  // focus is on another push button the default one loses its frame, and gets it back when the
  // focus moves to, say, an edit field.
  int focus = view.Focus;
  bool focusOnButton =
      focus >= 0 && focus < int(view.Controls.size()) && IsPushButton(view.Controls[size_t(focus)]);
  if (focusOnButton) return focus == index;
  return view.Controls[size_t(index)].Template->Kind == CTL_DEFPUSHBUTTON;
}

void DrawPushButton(Layout& layout, int index, const Box& box) {
  const ControlView& control = layout.View.Controls[size_t(index)];
  ImGui::SetCursorScreenPos(box.Min);
  ImGui::PushStyleColor(ImGuiCol_Button, kButtonFace);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, kButtonHovered);
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, kButtonPressed);
  ImGui::PushStyleColor(ImGuiCol_Border, kButtonBorder);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
  ImGui::BeginDisabled(!control.Enabled);
  // Clicked only queues the press; the dialog's procedure runs later on the game's thread, never
  // from inside this frame.
  if (ImGui::Button(Shown(control.Text).c_str(), ImVec2(box.Width(), box.Height()))) {
    layout.View.Clicked(index);
  }
  ImGui::EndDisabled();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(4);
  if (ShowsAsDefault(layout.View, index)) {
    // Lies one pixel outside the box, so it does not cover the button's own border.
    layout.Draw->AddRect(ImVec2(box.Min.x - 1, box.Min.y - 1), ImVec2(box.Max.x + 1, box.Max.y + 1),
                         kDefaultFrame);
  }
  if (layout.View.Focus == index) {
    // The inset follows the dialog's scale but keeps at least one pixel: 3 at scale 1, 5 at 1.5
    // (from 4.5), and 1 at 0.1, where rounding alone would give 0.
    float inset = std::max(1.0f, std::round(3.0f * layout.Scale));
    DrawFocusDots(layout.Draw, ImVec2(box.Min.x + inset, box.Min.y + inset),
                  ImVec2(box.Max.x - inset, box.Max.y - inset));
  }
}

void DrawRadioButton(Layout& layout, int index, const Box& box) {
  const ControlView& control = layout.View.Controls[size_t(index)];
  float frame = ImGui::GetFrameHeight();
  // Centres the button's row in its box: a 20 pixel box with a 14 pixel frame starts 3 pixels
  // down. In a lower box the row starts at the top edge.
  float top = box.Min.y + std::max(0.0f, (box.Height() - frame) / 2);
  ImGui::SetCursorScreenPos(ImVec2(box.Min.x, top));
  ImGui::BeginDisabled(!control.Enabled);
  std::string label = Shown(control.Text);
  // ImGui does not change Checked; the mark moves once the dialog has handled the click and
  // Publish has copied its controls again.
  if (ImGui::RadioButton(label.c_str(), control.Checked)) layout.View.Clicked(index);
  ImGui::EndDisabled();
  if (layout.View.Focus == index) {
    // ImGui draws a circle as wide as the frame is high, then the inner spacing, then the label.
    // Skipping the first two leaves the dots around the label alone.
    ImVec2 textMin(ImGui::GetItemRectMin().x + frame + ImGui::GetStyle().ItemInnerSpacing.x - 1,
                   ImGui::GetItemRectMin().y);
    ImVec2 textMax(ImGui::GetItemRectMax().x + 1, ImGui::GetItemRectMax().y);
    DrawFocusDots(layout.Draw, textMin, textMax);
  }
}

// Static text: its whole box takes the dialog's colour (so a line it lies on
// is broken there), then the text, wrapped at the box's width; centred text has
// each line centred.
void DrawStaticText(Layout& layout, const ControlView& control, const Box& box, bool centred) {
  layout.Draw->AddRectFilled(box.Min, box.Max, ImGui::GetColorU32(ImGuiCol_WindowBg));
  std::string text = Shown(control.Text);
  ImVec4 clip(box.Min.x, box.Min.y, box.Max.x, box.Max.y);
  float size = ImGui::GetFontSize();
  // CalcWordWrapPositionA wants a factor of the font's base size, while the other text calls take
  // pixels: 26 pixels of a 13 pixel font give 2.
  float scale = size / layout.Font->FontSize;
  const char* line = text.c_str();
  const char* end = line + text.size();
  float y = box.Min.y;
  while (line < end && y < box.Max.y) {
    const char* lineEnd = layout.Font->CalcWordWrapPositionA(scale, line, end, box.Width());
    if (lineEnd == line) lineEnd = line + 1;  // a word wider than the box: one character at least
    // The wrap position can lie beyond a newline, so the line is cut at the first one it contains.
    const char* newline = static_cast<const char*>(std::memchr(line, '\n', size_t(lineEnd - line)));
    if (newline) lineEnd = newline;
    float width = layout.Font->CalcTextSizeA(size, FLT_MAX, 0.0f, line, lineEnd).x;
    float x = centred ? box.Min.x + std::max(0.0f, (box.Width() - width) / 2) : box.Min.x;
    layout.Draw->AddText(layout.Font, size, ImVec2(x, y), TextColor(control.Enabled), line, lineEnd,
                         0.0f, &clip);
    y += size;
    // The blanks at the break are skipped, so a wrapped line does not start with a space. This
    // also steps over a newline that stands first, where lineEnd equals line and the loop would
    // otherwise stay in place.
    line = lineEnd;
    while (line < end && (*line == ' ' || *line == '\n')) ++line;
  }
}

void DrawGroupBox(Layout& layout, const ControlView& control, const Box& box) {
  float size = ImGui::GetFontSize();
  // The top edge runs through the middle of the caption's line, half a font size below the box's
  // top.
  DrawEtchedRect(layout.Draw, ImVec2(box.Min.x, box.Min.y + size / 2), box.Max);
  std::string text = Shown(control.Text);
  if (text.empty()) return;
  float width = layout.Font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str()).x;
  ImVec2 at(box.Min.x + float(layout.Units.BaseX), box.Min.y);
  // Breaks the frame behind the caption, with 2 pixels to spare on each side. It has to come after
  // the frame and before the text.
  layout.Draw->AddRectFilled(ImVec2(at.x - 2, at.y), ImVec2(at.x + width + 2, at.y + size),
                             ImGui::GetColorU32(ImGuiCol_WindowBg));
  layout.Draw->AddText(layout.Font, size, at, TextColor(control.Enabled), text.c_str());
}

// A field without horizontal scrolling takes no more text than it can show:
// what was just typed or pasted before the caret is taken back until the text
// fits again. Text that was already wider (set by the program) is left alone.
struct EditFit {
  ImFont* Font;
  float Size;
  // Limit is the widest text in pixels that the field may take; WidthBefore is the width of its
  // text before this frame's input.
  float Limit;
  float WidthBefore;
};

float TextWidth(const EditFit& fit, const char* text, int length) {
  return fit.Font->CalcTextSizeA(fit.Size, FLT_MAX, 0.0f, text, text + length).x;
}

int KeepWithinWidth(ImGuiInputTextCallbackData* data) {
  const EditFit& fit = *static_cast<const EditFit*>(data->UserData);
  float width = TextWidth(fit, data->Buf, data->BufTextLen);
  // With Limit 100 and a width of 95 before, a letter that makes it 104 is removed again. Had the
  // program set a text 120 wide, removal stops at 120, and a deletion that leaves 115 is kept.
  while (data->CursorPos > 0 && width > fit.Limit && width > fit.WidthBefore) {
    // Steps back to the first byte of a UTF-8 character, so a letter of two or more bytes is
    // removed whole and no broken sequence stays behind.
    int start = data->CursorPos - 1;
    while (start > 0 && (static_cast<unsigned char>(data->Buf[start]) & 0xC0) == 0x80) --start;
    data->DeleteChars(start, data->CursorPos - start);
    width = TextWidth(fit, data->Buf, data->BufTextLen);
  }
  return 0;
}

// The pad's caret in a field: the letter it cycles framed, or at the free
// place after the last letter an underline as wide as an "A".
void DrawPadCaret(const Layout& layout, const std::string& text, int caret, const Box& box,
                  float padX) {
  float size = ImGui::GetFontSize();
  size_t at = std::min(size_t(caret), text.size());
  size_t end = at;
  while (end < text.size() && (end == at || (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80))
    ++end;
  auto width = [&](const char* from, const char* to) {
    return layout.Font->CalcTextSizeA(size, FLT_MAX, 0.0f, from, to).x;
  };
  float left = box.Min.x + padX + width(text.data(), text.data() + at);
  float letter = end > at ? width(text.data() + at, text.data() + end) : width("A", nullptr);
  float top = box.Min.y + std::max(0.0f, (box.Height() - size) / 2);
  ImVec2 min(left - 1, top);
  ImVec2 max(left + letter + 1, top + size);
  if (end > at) {
    layout.Draw->AddRect(min, max, kDefaultFrame);
  }
  layout.Draw->AddLine(ImVec2(min.x, max.y), ImVec2(max.x, max.y), kDefaultFrame,
                       std::max(1.0f, std::round(2.0f * layout.Scale)));
}

void DrawEditField(Layout& layout, int index, const Box& box) {
  DialogView& view = layout.View;
  const ControlView& control = view.Controls[size_t(index)];
  float size = ImGui::GetFontSize();
  float padX = std::max(2.0f, float(layout.Units.BaseX) / 2);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(padX, std::max(0.0f, (box.Height() - size) / 2)));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize,
                      (control.Template->Style & CS_BORDER) ? 1.0f : 0.0f);
  ImGui::PushStyleColor(ImGuiCol_FrameBg, kFieldWhite);
  ImGui::PushStyleColor(ImGuiCol_Border, kButtonBorder);
  ImGui::SetCursorScreenPos(box.Min);
  ImGui::SetNextItemWidth(box.Width());

  char buffer[kEditBufferSize];
  size_t length = std::min(control.Text.size(), kEditBufferSize - 1);
  std::memcpy(buffer, control.Text.data(), length);
  buffer[length] = '\0';
  EditFit fit{layout.Font, size, box.Width() - 2 * padX - 1,
              TextWidth({layout.Font, size, 0, 0}, buffer, int(length))};
  ImGuiInputTextFlags flags = 0;
  if (control.Template->Style & CS_NOHSCROLL) {
    flags = ImGuiInputTextFlags_NoHorizontalScroll | ImGuiInputTextFlags_CallbackEdit;
  }
  bool focused = view.Focus == index;
  bool padEditing = focused && view.PadCaret >= 0;
  ImGuiID active = ImGui::GetActiveID();
  // A field the pad edits shows the text as the pad left it, not ImGui's own
  // copy of an active field.
  if (padEditing && active == ImGui::GetID("##edit")) ImGui::ClearActiveID();
  // The caret comes back to a focused field unless something (a button being
  // pressed) has the mouse.
  bool wanted = view.FocusMoved ? active != ImGui::GetID("##edit") : active == 0;
  if (focused && control.Enabled && wanted && !padEditing) {
    ImGui::SetKeyboardFocusHere();
  }
  ImGui::BeginDisabled(!control.Enabled);
  if (ImGui::InputText("##edit", buffer, sizeof buffer, flags, KeepWithinWidth, &fit)) {
    view.Typed(index, buffer);
  }
  bool activated = ImGui::IsItemActivated();
  bool nowActive = ImGui::IsItemActive();
  ImGui::EndDisabled();
  ImGui::PopStyleColor(2);
  ImGui::PopStyleVar(2);
  if (activated && !focused) {
    view.Focus = index;  // clicked into
  } else if (nowActive && !focused) {
    ImGui::ClearActiveID();  // the keyboard moved the focus elsewhere
  }
  if (padEditing) DrawPadCaret(layout, control.Text, view.PadCaret, box, padX);
}

// A list box without selection: its lines one under the other, scrolled when
// they do not fit.
void DrawListBox(Layout& layout, int index, const Box& box) {
  const ControlView& control = layout.View.Controls[size_t(index)];
  UINT style = control.Template->Style;
  if (style & CS_SUNKEN) {
    layout.Draw->AddRect(ImVec2(box.Min.x - 1, box.Min.y - 1), ImVec2(box.Max.x + 1, box.Max.y + 1),
                         kEtchShadow);
  }
  ImGui::SetCursorScreenPos(box.Min);
  ImGui::PushStyleColor(ImGuiCol_ChildBg, kFieldWhite);
  ImGui::PushStyleColor(ImGuiCol_Border, kButtonBorder);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(2, 1));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, (style & CS_BORDER) ? 1.0f : 0.0f);
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoNav;
  // This hides only the bar; the mouse wheel still scrolls the list.
  if (!(style & CS_VSCROLL)) flags |= ImGuiWindowFlags_NoScrollbar;
  ImGui::BeginChild("##list", ImVec2(box.Width(), box.Height()), (style & CS_BORDER) != 0, flags);
  ImGui::PushStyleColor(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(TextColor(control.Enabled)));
  for (const std::string& line : control.Items) ImGui::TextUnformatted(line.c_str());
  ImGui::PopStyleColor();
  ImGui::EndChild();
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor(2);
  // After EndChild the whole list counts as the last item, so a click on any of its lines is seen
  // here. It moves the focus but queues nothing for the dialog.
  if (control.Enabled && ImGui::IsItemHovered() && ImGui::IsMouseClicked(0)) {
    layout.View.Focus = index;
  }
  if (layout.View.Focus == index) {
    DrawFocusDots(layout.Draw, ImVec2(box.Min.x + 1, box.Min.y + 1),
                  ImVec2(box.Max.x - 1, box.Max.y - 1));
  }
}

void DrawPicture(Layout& layout, const ControlView& control, const Box& box) {
  if (!layout.Look.Bitmaps) return;
  DialogPicture picture = layout.Look.Bitmaps->Get(layout.Look.Renderer, control.Bitmap);
  if (!picture.Texture) return;
  float scale = layout.Scale;
  // The box gives only the corner; the size is the picture's own times the scale, so 32 pixels at
  // scale 1.5 become 48.
  ImVec2 max(box.Min.x + float(picture.Width) * scale, box.Min.y + float(picture.Height) * scale);
  layout.Draw->AddImage(static_cast<ImTextureID>(picture.Texture), box.Min, max);
}

void DrawControl(Layout& layout, int index) {
  const ControlView& control = layout.View.Controls[size_t(index)];
  Box box = ControlBox(layout, *control.Template);
  // The index keeps ImGui's ids apart: edit fields share the name ##edit, list boxes share ##list,
  // and two buttons may have the same caption.
  ImGui::PushID(index);
  switch (control.Template->Kind) {
    case CTL_PUSHBUTTON:
    case CTL_DEFPUSHBUTTON:
      DrawPushButton(layout, index, box);
      break;
    case CTL_AUTORADIOBUTTON:
      DrawRadioButton(layout, index, box);
      break;
    case CTL_LTEXT:
    case CTL_CTEXT:
      DrawStaticText(layout, control, box, control.Template->Kind == CTL_CTEXT);
      break;
    case CTL_GROUPBOX:
      DrawGroupBox(layout, control, box);
      break;
    case CTL_EDITTEXT:
      DrawEditField(layout, index, box);
      break;
    case CTL_LISTBOX:
      DrawListBox(layout, index, box);
      break;
    case CTL_ETCHEDFRAME:
      DrawEtchedRect(layout.Draw, box.Min, box.Max);
      break;
    case CTL_ETCHEDHORZ:
      // Two rows of pixels, shadow above light; the box's height plays no part.
      layout.Draw->AddLine(box.Min, ImVec2(box.Max.x, box.Min.y), kEtchShadow);
      layout.Draw->AddLine(ImVec2(box.Min.x, box.Min.y + 1), ImVec2(box.Max.x, box.Min.y + 1),
                           kEtchLight);
      break;
    case CTL_BITMAP:
      DrawPicture(layout, control, box);
      break;
  }
  ImGui::PopID();
}

}  // namespace

// The font must already be pushed at the scale to be measured, since the size is read from ImGui's
// current font. The height is rounded to whole pixels: 12.6 gives 13.
DialogUnits MeasureDialogUnits(ImFont* font) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  float size = ImGui::GetFontSize();
  DialogUnits units;
  units.BaseX = AverageCharWidth(font->CalcTextSizeA(size, FLT_MAX, 0.0f, kLetters).x);
  units.BaseY = std::max(1, int(size + 0.5f));
  return units;
}

void DrawDialogWindow(DialogView& view, const DialogLook& look) {
  const DIALOG_TEMPLATE* dialog = view.Template;
  if (!dialog) return;
  ImFont* font = look.Font ? look.Font : ImGui::GetFont();
  // ImGui takes the window's id from ### onwards, so a changed caption keeps the same window,
  // while a new Serial opens a new one without the last dialog's position.
  std::string title = std::string(dialog->Caption ? dialog->Caption : "") + "###dialog" +
                      std::to_string(view.Serial);
  // Has to come before Begin, as it sets up the next window. It also leaves the font at a scale it
  // measured with, so the scale is set again below, before PushFont reads it.
  DialogPlace place = PlaceDialog(view, look, font, title.c_str());
  font->Scale = place.FontScale;
  ImGui::PushFont(font);
  ImGui::SetNextWindowFocus();
  // Without padding the cursor stands at the client area's corner right after Begin, and the
  // layout takes that as its origin.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1.0f);
  // ImGui's own keyboard navigation is off, because DialogView moves the focus.
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                           ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                           ImGuiWindowFlags_NoNavInputs | ImGuiWindowFlags_NoNavFocus;
  if (!(dialog->Style & DS_SIZEBORDER)) flags |= ImGuiWindowFlags_NoResize;
  bool open = true;
  if (ImGui::Begin(title.c_str(), (dialog->Style & DS_CLOSEBOX) ? &open : nullptr, flags)) {
    Layout layout{view,
                  look,
                  place.Scale,
                  place.Units,
                  ImGui::GetCursorScreenPos(),
                  font,
                  ImGui::GetWindowDrawList()};
    // Controls are drawn in template order, so a static text covers a line that comes before it.
    for (int i = 0; i < int(view.Controls.size()); ++i) DrawControl(layout, i);
    // Cleared only after the controls are drawn, since edit fields read it to fetch the caret. If
    // Begin returned false it stays set for a later frame.
    view.FocusMoved = false;
  }
  // ImGui needs End after each Begin, whatever Begin returned.
  ImGui::End();
  ImGui::PopStyleVar(2);
  ImGui::PopFont();
  // The scale belongs to the font object, so leaving it would resize whatever else is drawn with
  // this font.
  font->Scale = 1.0f;
  // The close box only queues a request; the window stays until the dialog has ended, and its
  // procedure may leave it open.
  if (!open) view.Inputs.push_back({DialogInput::CloseBox, 0, {}});
}

}  // namespace host::sdl
