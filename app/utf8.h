// Names as UTF-8 text: where a character's bytes end, so that a name is never
// cut inside one and its bytes can be written as text.
#pragma once

#include <cstddef>

namespace game {

// The length of the well-formed UTF-8 character that starts `text` (which has
// `left` bytes): 1 to 4, or 0 when the bytes there are not one (a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate or a
// code point above U+10FFFF).
size_t Utf8CharLength(const char* text, size_t left);

// Where to cut `text` (`length` bytes) to keep at most `limit` bytes: `limit`,
// or less when that would split a well-formed character, which then goes
// whole; all of it when it is no longer. Bytes that are not UTF-8 are cut
// where they fall.
size_t Utf8Cut(const char* text, size_t length, size_t limit);

}  // namespace game
