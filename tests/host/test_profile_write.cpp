// Writing the settings file: what each change does to the text (and that every
// other byte stays), folders and files made as needed, the recorded event,
// links and modes kept, and a failed save told once.
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "fixtures/settings_folder.h"
#include "host/settings/profile_text.h"

namespace {

namespace fs = std::filesystem;
using testing_profile::ProfileTest;

struct Change {
  const char* Section;
  const char* Key;    // null: delete the section
  const char* Value;  // null: delete the key
};

struct WriteCase {
  const char* Name;
  const char* Before;  // null: no file
  std::vector<Change> Changes;
  const char* After;  // null: still no file
};

// Key lines longer than a line is read: never read, but still replaced.
const std::string kOverlongKey = "[Scores]\nHigh5=1, A\nHigh6=" + std::string(5000, 'x') + "\n";
const std::string kOverlongKeys =
    "[S]\nk=" + std::string(5000, 'x') + "\nj=1\n K =" + std::string(5000, 'y') + "\n";
const std::string kOverlongSection = "[S" + std::string(5000, ' ') + "]\nk=1\n";
const std::string kOverlongSectionAfter = kOverlongSection + "\n[S]\nk=2\n";

const WriteCase kWrites[] = {
    {"new file", nullptr, {{"Scores", "High1", "1250, Ann"}}, "[Scores]\nHigh1=1250, Ann\n"},
    {"new section",
     "; mine\n[Settings]\nJoyStick=JOY1\n",
     {{"Scores", "High1", "5, A"}},
     "; mine\n[Settings]\nJoyStick=JOY1\n\n[Scores]\nHigh1=5, A\n"},
    {"new section after blank", "[A]\nx=1\n\n", {{"B", "y", "2"}}, "[A]\nx=1\n\n[B]\ny=2\n"},
    {"new key before trailing blanks",
     "[A]\nx=1\n; end of A\n\n\n[B]\ny=2\n",
     {{"a", "k", "v"}},
     "[A]\nx=1\n; end of A\nk=v\n\n\n[B]\ny=2\n"},
    {"new key in empty section", "[A]\n[B]\n", {{"A", "k", "v"}}, "[A]\nk=v\n[B]\n"},
    {"replaced in place",
     "; top\n[Scores]\n  HIGH1 =  5, Old  \nhigh2=7\n# end\n",
     {{"scores", "High1", "10, New"}},
     "; top\n[Scores]\n  HIGH1 =  10, New\nhigh2=7\n# end\n"},
    {"first of two replaced", "[S]\nk=1\nk=2\n", {{"S", "k", "3"}}, "[S]\nk=3\nk=2\n"},
    {"first section changed",
     "[S]\nk=1\n[S]\nk=2\n",
     {{"S", "j", "3"}},
     "[S]\nk=1\nj=3\n[S]\nk=2\n"},
    {"crlf kept",
     "[A]\r\nx=1\r\n",
     {{"A", "x", "9"}, {"A", "y", "2"}, {"B", "z", "3"}},
     "[A]\r\nx=9\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"},
    {"no final break", "[A]\nx=1", {{"A", "y", "2"}}, "[A]\nx=1\ny=2\n"},
    {"no final break, new section", "[A]\nx=1", {{"B", "y", "2"}}, "[A]\nx=1\n\n[B]\ny=2\n"},
    {"lone CR at the end", "[A]\r\nx=1\r", {{"A", "y", "2"}}, "[A]\r\nx=1\r\ny=2\r\n"},
    {"cr only kept",
     "[A]\rx=1\r\r[B]\ry=2",
     {{"A", "x", "9"}, {"A", "z", "3"}, {"B", "w", "4"}, {"C", "v", "5"}},
     "[A]\rx=9\rz=3\r\r[B]\ry=2\rw=4\r\r[C]\rv=5\r"},
    {"odd lines kept",
     "junk\n[A]\n[broken\n\tx = 1\n",
     {{"A", "x", "2"}, {"A", "n", "3"}},
     "junk\n[A]\n[broken\n\tx = 2\nn=3\n"},
    {"line breaks in value", nullptr, {{"S", "k", " a\nb\r\nc\n"}}, "[S]\nk=a b  c\n"},
    {"key deleted",
     "[A]\nx=1\ny=2\nX=3\n[B]\nx=4\n",
     {{"A", "x", nullptr}},
     "[A]\ny=2\n[B]\nx=4\n"},
    {"section deleted",
     "; c\n[A]\nx=1\n; about A\n\n[B]\ny=2\n[a]\nz=3\n",
     {{"A", nullptr, nullptr}},
     "; c\n[B]\ny=2\n"},
    {"mark kept",
     "\xEF\xBB\xBF[A]\nx=1\n[B]\ny=2\n",
     {{"A", nullptr, nullptr}},
     "\xEF\xBB\xBF[B]\ny=2\n"},
    {"missing key deleted", "[A]\nx=1\n", {{"A", "y", nullptr}, {"B", "y", nullptr}}, "[A]\nx=1\n"},
    {"delete without a file", nullptr, {{"A", "y", nullptr}, {"A", nullptr, nullptr}}, nullptr},
    {"overlong key replaced",
     kOverlongKey.c_str(),
     {{"Scores", "High6", "0, B"}},
     "[Scores]\nHigh5=1, A\nHigh6=0, B\n"},
    {"overlong keys deleted", kOverlongKeys.c_str(), {{"S", "k", nullptr}}, "[S]\nj=1\n"},
    {"overlong section unread",
     kOverlongSection.c_str(),
     {{"S", "k", "2"}},
     kOverlongSectionAfter.c_str()},
};

TEST_F(ProfileTest, WritesChangeOnlyWhatTheyName) {
  for (const WriteCase& c : kWrites) {
    RemoveConfig();
    if (c.Before) Put(c.Before);
    for (const Change& change : c.Changes) {
      EXPECT_TRUE(
          WritePrivateProfileStringA(change.Section, change.Key, change.Value, "Zorvites.ini"))
          << c.Name;
    }
    if (!c.After) {
      EXPECT_FALSE(fs::exists(File())) << c.Name;
    } else {
      EXPECT_EQ(Take(), c.After) << c.Name;
    }
  }
  EXPECT_EQ(std::count_if(backend_->Events.begin(), backend_->Events.end(),
                          [](const std::string& e) { return e.rfind("msgbox", 0) == 0; }),
            0);
}

TEST_F(ProfileTest, HighScoreTableSurvivesSaveAndLoad) {
  char value[50];
  for (int rank = 1; rank <= 10; ++rank) {
    std::string key = "High" + std::to_string(rank);
    std::snprintf(value, sizeof value, "%d, %s", 1000 - rank, rank == 3 ? "Ann" : "");
    ASSERT_TRUE(WritePrivateProfileStringA("Scores", key.c_str(), value, "Zorvites.ini"));
  }
  EXPECT_TRUE(fs::is_directory(config_));  // made by the first write
  EXPECT_EQ(Read("Scores", "High3", "Unknown", 50), "997, Ann");
  EXPECT_EQ(Read("Scores", "High10", "Unknown", 50), "990,");  // the blank after it is trimmed
  EXPECT_EQ(backend_->Events[2], "profile Scores High3 997, Ann");
  EXPECT_EQ(backend_->Events.size(), 10u);
}

TEST_F(ProfileTest, DeepFoldersAreMadeAndPathsTakenAsGiven) {
  host::SettleConfigDir((root_ / "a" / "b" / "c").string());
  ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "v", "Zorvites.ini"));
  EXPECT_EQ(Take(root_ / "a" / "b" / "c" / "Zorvites.ini"), "[S]\nk=v\n");

  std::string path = (root_ / "elsewhere" / "other.ini").string();
  ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "w", path.c_str()));
  EXPECT_EQ(Take(path), "[S]\nk=w\n");
}

TEST_F(ProfileTest, LinksAndModesAreKept) {
  Put("[S]\nk=1\n", "real.ini");
  fs::create_symlink(File("real.ini"), File());
  fs::permissions(File("real.ini"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "2", "Zorvites.ini"));
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_EQ(Take(File("real.ini")), "[S]\nk=2\n");
  struct stat info;
  ASSERT_EQ(stat(File("real.ini").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

int MessageBoxes(const testing_host::TestBackend& backend, std::string* last) {
  int count = 0;
  for (const std::string& event : backend.Events) {
    if (event.rfind("msgbox ", 0) != 0) continue;
    ++count;
    *last = event;
  }
  return count;
}

TEST_F(ProfileTest, FailedWritesAreToldOnce) {
  std::ofstream(root_ / "plain-file") << "not a folder";
  host::SettleConfigDir((root_ / "plain-file" / "zorvites").string());
  EXPECT_FALSE(WritePrivateProfileStringA("Scores", "High1", "5, A", "Zorvites.ini"));
  EXPECT_FALSE(WritePrivateProfileStringA("Scores", "High2", "4, B", "Zorvites.ini"));
  host::EndProfileStretch();
  std::string box;
  EXPECT_EQ(MessageBoxes(*backend_, &box), 1);
  EXPECT_NE(box.find("msgbox Zorvites | "), std::string::npos) << box;
  EXPECT_NE(box.find("plain-file/zorvites/Zorvites.ini"), std::string::npos) << box;
  EXPECT_NE(box.find("Not a directory"), std::string::npos) << box;
  EXPECT_EQ(Read("Scores", "High1", "Unknown"), "Unknown");
}

TEST_F(ProfileTest, RefusedWritesLeaveEverythingAlone) {
  Put("[S]\nk=1\n");
  fs::create_directories(config_ / "sub");
  host::SettleConfigDir((config_ / "sub").string());
  const char* refused[][3] = {
      {"S", "k", "../Zorvites.ini"}, {"S", "k", "..\\Zorvites.ini"}, {"S", "k", ""},
      {"S", "k=x", "Zorvites.ini"},  {"S]", "k", "Zorvites.ini"},    {"S", ";k", "Zorvites.ini"},
  };
  for (const auto& r : refused) {
    EXPECT_FALSE(WritePrivateProfileStringA(r[0], r[1], "2", r[2])) << r[0] << r[1] << r[2];
  }
  EXPECT_FALSE(
      WritePrivateProfileStringA("S", "k", std::string(5000, 'v').c_str(), "Zorvites.ini"));
  EXPECT_EQ(Take(), "[S]\nk=1\n");
  // Nothing but the lock, which every copy of the game shares and keeps.
  EXPECT_EQ(std::distance(fs::directory_iterator(config_ / "sub"), fs::directory_iterator()), 1);
  EXPECT_TRUE(fs::exists(config_ / "sub" / ".Zorvites.ini.lock"));
  std::string box;
  EXPECT_EQ(MessageBoxes(*backend_, &box), 1);
}

// A header behind zero bytes is the section the reader finds, so it is the
// one a write changes; the zeros stay as they were.
TEST_F(ProfileTest, WritesFindTheHeaderBehindZeroBytes) {
  const std::string zeros(1000, '\0');
  Put(zeros + "[Scores]\nHigh1=5, A\n" + std::string("\0\0\n", 3));
  ASSERT_TRUE(WritePrivateProfileStringA("Scores", "High1", "9, B", "Zorvites.ini"));
  ASSERT_TRUE(WritePrivateProfileStringA("Scores", "High2", "8, C", "Zorvites.ini"));
  EXPECT_EQ(Take(), zeros + "[Scores]\nHigh1=9, B\nHigh2=8, C\n" + std::string("\0\0\n", 3));
}

// Whatever a damaged file holds, a write changes the section the reader
// finds, or adds one only where the reader finds none: every key written
// reads back as written, and every other key reads as before.
TEST_F(ProfileTest, EveryKeyWrittenIntoADamagedFileReadsBack) {
  using namespace std::string_literals;
  const std::string zeros(1000, '\0');
  const std::string damaged[] = {
      "",
      "[Scores]\rHigh1=5, A\rHigh2=4, B\r",
      "[Scores]\r\nHigh1=5, A\rHigh2=4, B\n\r",
      zeros + "[Scores]\nHigh1=5, A\n",
      "\xEF\xBB\xBF\0[Scores]\0\r\0High1\0=5, A\0"s,
      "[Scores\nHigh1=5, A\n[Scores]\nHigh2=4, B\n[Scores]\nHigh1=3, C\n",
      "High1=orphan\n\r[ scores ]  ; note\n  high1 = 5, A \r",
      "[Scores]\nHigh1=" + std::string(5000, 'x') + "\rHigh2=4, B\r",
      "[" + std::string(5000, '\0') + "Scores]\nHigh1=5, A\n",
      "\r\r\n\n[Settings]\rJoyStick=JOY1\r[Scores]\r",
  };
  const std::pair<const char*, const char*> keys[] = {
      {"Scores", "High1"},      {"Scores", "High2"},     {"Scores", "High10"},
      {"Settings", "JoyStick"}, {"Video", "Fullscreen"},
  };
  for (const std::string& text : damaged) {
    for (const auto& [section, key] : keys) {
      SCOPED_TRACE(::testing::PrintToString(text) + " " + section + " " + key);
      host::ProfileEdit edit = host::ProfileEdited(text, section, key, "7, New");
      ASSERT_EQ(edit.Problem, nullptr);
      std::string value;
      EXPECT_TRUE(host::ProfileFind(edit.Text, section, key, &value));
      EXPECT_EQ(value, "7, New");
      for (const auto& [otherSection, otherKey] : keys) {
        if (otherSection == section && otherKey == key) continue;
        std::string before = "<none>", after = "<none>";
        host::ProfileFind(text, otherSection, otherKey, &before);
        host::ProfileFind(edit.Text, otherSection, otherKey, &after);
        EXPECT_EQ(after, before) << otherSection << " " << otherKey;
      }
    }
  }
}

// A settings file that is a pipe, a device or a folder is never opened for
// writing, and the box says what it is.
TEST_F(ProfileTest, ASettingsFileThatIsNoFileIsToldForWhatItIs) {
  const std::pair<std::function<void(const fs::path&)>, const char*> cases[] = {
      {[](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
       "it is a pipe, not a regular file"},
      {[](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
       "it is a device, not a regular file"},
      {[](const fs::path& at) { fs::create_directory(at); }, "it is a folder, not a regular file"},
  };
  for (const auto& [make, reason] : cases) {
    SCOPED_TRACE(reason);
    RemoveConfig();
    fs::create_directories(config_);
    make(File());
    host::ResetProfileWriteNotice();
    backend_->Events.clear();
    EXPECT_EQ(Read("Scores", "High1", "Unknown"), "Unknown");
    EXPECT_FALSE(WritePrivateProfileStringA("Scores", "High1", "5, A", "Zorvites.ini"));
    host::EndProfileStretch();
    std::string box;
    EXPECT_EQ(MessageBoxes(*backend_, &box), 1);
    EXPECT_NE(box.find(File().string() + ": " + reason + "."), std::string::npos) << box;
  }
}

TEST_F(ProfileTest, OverlongFilesAreNeverRewritten) {
  std::string big = "[S]\nk=1\n" + std::string(host::kProfileMaxFile, ';');
  Put(big);
  EXPECT_EQ(Read("S", "k"), "1");
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "2", "Zorvites.ini"));
  EXPECT_EQ(Take(), big);
}

}  // namespace
