// host/'s rules: the platform's own names pass, our own names in host/ keep the
// top rules. Lines marked "flagged" must be reported; checked by tests/tidy/check_rules.
#include <cstdint>

#define GetRValue(c) (c)
#define GetAlpha(c) (c)  // flagged

struct PLATFORM_RECORD {
  int left;
  int bottom;
  uint32_t dwFlags;
  uint32_t lParam;
  const char* lpszName;
  int Count;
  int end;          // flagged
  int snake_field;  // flagged
};
typedef PLATFORM_RECORD* LP_RECORD;
struct Bad_Record {};  // flagged

enum PLATFORM_KIND { KIND_ONE, kKindTwo, KindThree };
enum class Fault { None, Missing };
enum Loose { loose_one };  // flagged

uint32_t timeGetTime();
uint32_t joyGetPos(uint32_t joyId);
void PeekMessageA(int filterMin);
void playSound();  // flagged

int gTicks = 0;
constexpr int kTickGap = 4;
constexpr int TICK_GAP = 4;  // flagged
