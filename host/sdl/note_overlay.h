// A short note (where a screenshot went, a changed setting) shown over the
// game's picture by the drawing thread, so that it is seen in full screen
// too; it is drawn on the window only, never into the game's surface.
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

// Between ImGui's BeginFrame and EndFrame: draws `note` in white on its box at
// the top left of `area`, wrapped to the area's width, above every widget.
// Draws nothing without a note or an area.
void DrawNoteOverlay(const std::optional<std::string>& note, const NoteArea& area);

}  // namespace host::sdl
