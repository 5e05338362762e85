// Reading the settings file: names without regard to case, blanks, defaults,
// values cut to the buffer, line breaks of every kind, zero bytes, and lines
// that are not sections or keys.
#include "fixtures/settings_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_profile::ProfileTest;

struct ReadCase {
  const char* Name;
  const char* Content;  // null: no file
  const char* Section;
  const char* Key;
  const char* Expected;
};

const std::string kOverlong = "[S]\nk=" + std::string(5000, 'x') + "\nj=ok\n";

const ReadCase kReads[] = {
    {"exact", "[Scores]\nHigh1=1250, Ann\n", "Scores", "High1", "1250, Ann"},
    {"case", "[sCoReS]\nhIGH1=1250, Ann\n", "SCORES", "high1", "1250, Ann"},
    {"blanks", "  [ Scores ] \n \t High1 \t=  \t1250, Ann \t\n", "Scores", "High1", "1250, Ann"},
    {"no file", nullptr, "Scores", "High1", "Unknown"},
    {"empty file", "", "Scores", "High1", "Unknown"},
    {"no section", "[Settings]\nHigh1=5\n", "Scores", "High1", "Unknown"},
    {"no key", "[Scores]\nHigh2=5\n", "Scores", "High1", "Unknown"},
    {"crlf", "[Settings]\r\nJoyStick=JOY2\r\n", "Settings", "JoyStick", "JOY2"},
    {"cr only", "[S]\rj=1\rk=2\r", "S", "k", "2"},
    {"mixed breaks", "[S]\rj=1\r\nk=2\n", "S", "k", "2"},
    {"cr ends a value", "[S]\rk=2\r3\r", "S", "k", "2"},
    {"no final break", "[S]\nk=v", "S", "k", "v"},
    {"first key wins", "[S]\nk=first\nk=second\n", "S", "k", "first"},
    {"first section wins", "[S]\nk=1\n[T]\n[S]\nk=2\nj=3\n", "S", "k", "1"},
    {"later section unseen", "[S]\nk=1\n[T]\n[S]\nj=3\n", "S", "j", "Unknown"},
    {"equals in value", "[S]\nurl = a=b = c\n", "S", "url", "a=b = c"},
    {"empty value", "[S]\nk=\n", "S", "k", ""},
    {"comments", "[S]\n;k=semicolon\n  #k=hash\nk=real\n", "S", "k", "real"},
    {"key before sections", "k=orphan\n[S]\n", "S", "k", "Unknown"},
    {"unreadable lines", "[S]\ngarbage\n[broken\nk=v\n", "S", "k", "v"},
    {"byte-order mark", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v"},
    {"text after header", "[S] ; note\nk=v\n", "S", "k", "v"},
    {"overlong line", kOverlong.c_str(), "S", "j", "ok"},
    {"overlong key", kOverlong.c_str(), "S", "k", "Unknown"},
    {"null section", "[S]\nk=v\n", nullptr, "k", "Unknown"},
    {"null key", "[S]\nk=v\n", "S", nullptr, "Unknown"},
};

TEST_F(ProfileTest, ReadsValuesWithProfileRules) {
  for (const ReadCase& c : kReads) {
    RemoveConfig();
    if (c.Content) Put(c.Content);
    EXPECT_EQ(Read(c.Section, c.Key, "Unknown"), c.Expected) << c.Name;
  }
}

// Zero bytes count as blanks around headers, names and values; inside a value
// each reads as a blank.
TEST_F(ProfileTest, ZeroBytesReadAsBlanks) {
  using namespace std::string_literals;
  Put(std::string(1000, '\0') +
      "[Scores]\0\n\0High1\0=\0"
      "100, Na\0me1\0\n"s);
  EXPECT_EQ(Read("Scores", "High1"), "100, Na me1");
  EXPECT_EQ(Read("Scores", "High1", "?", 9), "100, Na ");
}

TEST_F(ProfileTest, ValuesAreCutToTheBuffer) {
  Put("[Scores]\nHigh1=" + std::string(60, 'n') + "\n");
  EXPECT_EQ(Read("Scores", "High1", "", 50), std::string(49, 'n'));
  EXPECT_EQ(Read("Scores", "High1", "", 1), "");
  EXPECT_EQ(Read("Scores", "Missing", "Unknown", 4), "Unk");
  EXPECT_EQ(Read("Scores", "Missing", nullptr), "");

  char untouched[4] = "abc";
  EXPECT_EQ(GetPrivateProfileStringA("Scores", "High1", "", untouched, 0, "Zorvites.ini"), 0u);
  EXPECT_STREQ(untouched, "abc");
}

TEST_F(ProfileTest, NamesThatLeaveTheirFolderAreNotRead) {
  Put("[S]\nk=outside\n", "escape.ini");
  fs::create_directories(config_ / "sub");
  host::SettleConfigDir((config_ / "sub").string());
  const char* refused[] = {"../escape.ini", "..\\escape.ini", "x/../../escape.ini", "", nullptr};
  for (const char* name : refused) {
    EXPECT_EQ(Read("S", "k", "default", 100, name), "default") << (name ? name : "null");
  }
  std::string path = (config_ / "escape.ini").string();
  EXPECT_EQ(Read("S", "k", "default", 100, path.c_str()), "outside");
}

TEST_F(ProfileTest, UnreadableFilesGiveTheDefault) {
  fs::create_directories(File());  // a folder where the file should be
  EXPECT_EQ(Read("S", "k", "default"), "default");
}

}  // namespace
