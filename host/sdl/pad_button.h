// A game controller's button as the window's menus and dialogs take it.
// Internal to host/sdl/.
#pragma once

namespace host::sdl {

// A button of any pad just pressed, by its place rather than its label: South
// is A on one pad and Cross on another. Back is also Select and Guide.
enum class PadButton { None, South, East, West, Up, Down, Left, Right, Start, Back };

}  // namespace host::sdl
