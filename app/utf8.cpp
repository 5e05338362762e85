// Well-formed UTF-8 as the Unicode standard defines it (its table 3-7).
#include "app/utf8.h"

namespace game {

namespace {

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
  return c >= low && c <= high;
}

}  // namespace

size_t Utf8CharLength(const char* text, size_t left) {
  if (left == 0) return 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  unsigned char lead = p[0];
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (InRange(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (InRange(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (left < length || !InRange(p[1], low, high)) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (!InRange(p[i], 0x80, 0xBF)) return 0;
  }
  return length;
}

size_t Utf8Cut(const char* text, size_t length, size_t limit) {
  if (length <= limit) return length;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  // The character that the cut would split starts at most three bytes before it.
  for (size_t back = 1; back <= 3 && back <= limit; ++back) {
    size_t start = limit - back;
    if (InRange(p[start], 0x80, 0xBF)) continue;  // a continuation byte: look further back
    size_t charLength = Utf8CharLength(text + start, length - start);
    return charLength > back ? start : limit;
  }
  return limit;
}

}  // namespace game
