// The notes (where a screenshot went, a changed setting, the end of a game)
// shown over the game's picture by the drawing thread, so that they are seen
// in full screen too; drawn on the window only, never into the game's surface.
#pragma once

#include <optional>
#include <string>

namespace host::sdl {

// The note's box, opaque, so that it reads well over any picture.
constexpr unsigned char kNoteBackground[3] = {32, 32, 72};

// Where the game's picture lies in the window, in the renderer's output pixels.
struct NoteArea {
  float X = 0, Y = 0, Width = 0, Height = 0;
};

// The notes of one frame, at most two. A lasting note (the end of a game,
// "Paused") stays until the host takes it back; a short one (a screenshot, the
// speed, the first start's hint) lasts a few seconds of wall time. The lasting
// note sits lowest, its bottom on the bottom of the game's name plate (the
// strip above the lives, score and level), and the short one just above it:
// there they hide nothing of the play but the name plate and the ground below
// the cannon, and they never cover the status line or the aliens.
struct OverlayNotes {
  std::optional<std::string> Lasting;
  std::optional<std::string> Short;

  bool operator==(const OverlayNotes& other) const {
    return Lasting == other.Lasting && Short == other.Short;
  }
  bool operator!=(const OverlayNotes& other) const { return !(*this == other); }
};

// Between ImGui's BeginFrame and EndFrame: draws the notes in white on their
// boxes, centred across `area` at the height the rule above gives, wrapped to
// the area's width, above every widget. Draws nothing without notes or area.
void DrawNoteOverlay(const OverlayNotes& notes, const NoteArea& area);

}  // namespace host::sdl
