// render3d/'s rules: the renderer's design names pass, our own names keep the top
// rules. Lines marked "flagged" must be reported; checked by tests/tidy/check_rules.
typedef unsigned tagRGBQUAD;
typedef unsigned tagColour;  // flagged

constexpr int SOLID_OBJECT_TYPE = 2;
constexpr int Solid = 2;  // flagged

struct VECTOR {
  float xComp;
  float Length;
  float comp;  // flagged
};

void DrawPoly(int Mem, int color);
void FillPoly(int bad_mem);  // flagged
