// The naming rules of the top .clang-tidy: every line marked "flagged" must be
// reported, every other name let by. Checked by tests/tidy/check_rules.
#define GOOD_MACRO 1
#define badMacro 2  // flagged

namespace good_space {}
namespace BadSpace {  // flagged
int gInside = 0;
}  // namespace BadSpace

constexpr int kLimit = 3;
constexpr int limit = 3;  // flagged
const char* const kName = "a";
const char* const gTitle = "a";  // flagged
const char* gLabel = "a";        // a pointer to constants may change: a variable
int gCounter = 0;
int counter = 0;       // flagged
static int kRuns = 0;  // flagged
namespace {
int gHidden = 0;
int hidden = 0;  // flagged
}  // namespace

struct GoodRecord {
  int Value;
  int value;  // flagged
  static constexpr int kSize = 4;
  static constexpr int Size = 4;  // flagged
};
struct bad_record {};  // flagged
union GoodUnion {};
using GoodAlias = int;
using bad_alias = int;  // flagged
typedef int GoodType;
typedef int bad_type;  // flagged

class GoodClass {
 public:
  int Shown;
  int shownToo;  // flagged
  void Run(int someValue);
  void Stop(int bad_value);  // flagged
  void bad_method();         // flagged

 protected:
  int Seen;
  int seen_;
  int seen;  // flagged

 private:
  int kept_;
  int Kept;  // flagged
  static int count_;
  static int Count;
  static int count;  // flagged
};

void GoodFunction();
void bad_function();  // flagged
template <typename Item>
void Each();
template <typename item>  // flagged
void All();

enum class Colour { Red, Green };
enum class Shade { Light, kDark };  // flagged
enum Mark { kFirst, Second };
enum Plain { PLAIN_ONE };  // flagged

int Locals(int start) {
  int fine = start;
  int Wrong = 0;       // flagged
  int snake_case = 0;  // flagged
  const int side = 500;
  constexpr int kSide = 2;
  static int calls = 0;
  static int Calls = 0;  // flagged
  static const int kTable[] = {1};
  static const int table[] = {1};  // flagged
  return fine + Wrong + snake_case + side + kSide + calls + Calls + kTable[0] + table[0];
}
