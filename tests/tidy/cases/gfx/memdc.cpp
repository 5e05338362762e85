// gfx/'s rules: MEM_DC's design names pass, our own names keep the top rules.
// Lines marked "flagged" must be reported; checked by tests/tidy/check_rules.
typedef unsigned char* TRANS_ROWS;

class MEM_LIKE {
 public:
  void* hBits;
  int Width;
  int end;  // flagged
  void Blit(int XDest, int yDest);
  void Fade(int bad_loops);  // flagged
};

void MEM_LIKE::Blit(int XDest, int yDest) {
  int OldPal = XDest;
  int offset = yDest;
  int old_pal = OldPal + offset;  // flagged
  hBits = nullptr;
  Width = old_pal;
}

constexpr int kLargestPack = 64;
constexpr int LARGEST_PACK = 64;  // flagged
