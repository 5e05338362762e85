// formats/'s rules: the records as the files store them and the packs' records
// pass, our own names keep the top rules. Lines marked "flagged" must be
// reported; checked by tests/tidy/check_rules.
#include <cstdint>

struct STORED_HEADER {
  uint32_t biSize;
  uint8_t rgbRed;
  uint8_t peFlags;
  int Width;
  int dwFlags;     // flagged
  int snake_size;  // flagged
};
struct Bad_Record {};  // flagged

struct WaveSound {
  int Channels;
};

int ParseThing(const uint8_t* bytes);
int parse_thing(const uint8_t* bytes);  // flagged
constexpr int kLargestSide = 16384;
constexpr int LARGEST_SIDE = 16384;  // flagged
