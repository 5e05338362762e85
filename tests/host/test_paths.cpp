// Where the program looks for its files: data names matched without regard to
// case, the data directory search, the settings directory, and the options.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "formats/whole_number.h"
#include "host/data/data_dir.h"
#include "host/host.h"
#include "host/settings/config_dir.h"

namespace {

namespace fs = std::filesystem;

// A temporary folder that is the working directory while the test runs.
class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    start_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "zorvites-paths-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
  }
  void TearDown() override {
    // A data folder that holds the packs, so that no later test finds the data
    // files told missing.
    Touch("MISC.ZRK");
    host::EnterDataDir(dir_.string());
    fs::current_path(start_);
    fs::remove_all(dir_);
    unsetenv("ZORVITES_DATA");
  }
  void Touch(const fs::path& path) {
    fs::create_directories(dir_ / path.parent_path());
    std::ofstream(dir_ / path) << "x";
  }

  fs::path start_;
  fs::path dir_;
};

TEST_F(InTempDir, DataNamesMatchWithoutCase) {
  Touch("MUSIC/FifthSym.mid");
  Touch("photon.WAV");
  Touch("Photon.Wav.bak");
  struct Case {
    const char* Asked;
    const char* Opened;
  } cases[] = {
      {"MUSIC\\FifthSym.mid", "MUSIC/FifthSym.mid"},
      {"music\\FIFTHSYM.MID", "MUSIC/FifthSym.mid"},
      {"Photon.Wav", "photon.WAV"},
      {"MUSIC\\Missing.Mid", "MUSIC/Missing.Mid"},
      {"nodir\\photon.wav", "nodir/photon.wav"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HostResolveDataPath(c.Asked), c.Opened) << c.Asked;
  std::string absolute = (dir_ / "PHOTON.wav").string();
  EXPECT_EQ(HostResolveDataPath(absolute.c_str()), (dir_ / "photon.WAV").string());
}

TEST_F(InTempDir, WorkingDirectoryWithThePacksIsTheDataDirectory) {
  Touch("MISC.ZRK");
  host::EnterDataDir("");
  EXPECT_EQ(fs::path(HostDataDir()), fs::canonical(dir_));
  EXPECT_FALSE(host::DataFilesReportedMissing());
  EXPECT_FALSE(HostDataFileRefused("Missing.zrk"));
}

// A refusal holds while the file is as it was: missing, or the same bytes on
// disk. A file put back, or changed, is no longer refused.
TEST_F(InTempDir, ARefusalLastsWhileTheFileIsUnchanged) {
  Touch("MISC.ZRK");
  host::EnterDataDir("");
  HostRefuseDataFile("Later.zrk", 7);
  int reason = 0;
  EXPECT_TRUE(HostDataFileRefused("Later.zrk", &reason));
  EXPECT_EQ(reason, 7);
  Touch("Later.zrk");
  EXPECT_FALSE(HostDataFileRefused("Later.zrk"));

  HostRefuseDataFile("Later.zrk", 8);
  EXPECT_TRUE(HostDataFileRefused("LATER.ZRK", &reason)) << "names match without regard to case";
  EXPECT_EQ(reason, 8);
  std::ofstream(dir_ / "Later.zrk", std::ios::app) << "more";
  EXPECT_FALSE(HostDataFileRefused("Later.zrk"));
}

// A named folder without the packs is still entered, after the box that says
// so; from then on a missing data file counts as told, and one that is there
// does not.
TEST_F(InTempDir, NamedDataDirectoryIsEnteredEvenWithoutPacks) {
  Touch("packs/Green.zrk");
  host::EnterDataDir((dir_ / "packs").string());
  EXPECT_EQ(fs::current_path(), fs::canonical(dir_ / "packs"));
  EXPECT_TRUE(host::DataFilesReportedMissing());
  int reason = -1;
  EXPECT_TRUE(HostDataFileRefused("Misc.zrk", &reason));
  EXPECT_EQ(reason, 0);
  EXPECT_FALSE(HostDataFileRefused("Green.zrk"));

  fs::create_directory(dir_ / "env");
  setenv("ZORVITES_DATA", (dir_ / "env").c_str(), 1);
  host::EnterDataDir("");
  EXPECT_EQ(fs::current_path(), fs::canonical(dir_ / "env"));
}

TEST_F(InTempDir, SettingsDirectoryFollowsOptionThenXdgThenHome) {
  host::SettleConfigDir("/some/where");
  EXPECT_EQ(HostConfigDir(), "/some/where");

  std::string oldXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_CONFIG_HOME", "/xdg", 1);
  host::SettleConfigDir("");
  EXPECT_EQ(HostConfigDir(), "/xdg/zorvites");
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", "/home/player", 1);
  host::SettleConfigDir("");
  EXPECT_EQ(HostConfigDir(), "/home/player/.config/zorvites");
  EXPECT_FALSE(fs::exists("/home/player/.config/zorvites"));  // made only when written

  if (!oldXdg.empty()) setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
  setenv("HOME", oldHome.c_str(), 1);
}

bool Parse(std::vector<std::string> args, HostOptions* options, int* exitCode) {
  std::vector<char*> argv;
  args.insert(args.begin(), "zorvites");
  for (std::string& arg : args) argv.push_back(arg.data());
  return HostParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, exitCode);
}

TEST(HostCommandLine, ReadsEveryOption) {
  HostOptions options;
  int exitCode = -1;
  ASSERT_TRUE(Parse({"--headless",
                     "--script",
                     "s.txt",
                     "--ticks=40",
                     "--state-out",
                     "s.json",
                     "--events-out",
                     "e.txt",
                     "--screenshot-out",
                     "f.png",
                     "--data-dir",
                     "d",
                     "--config-dir",
                     "c",
                     "--no-midi",
                     "--joysticks",
                     "0",
                     "--scale",
                     "2",
                     "--run-for",
                     "1.5",
                     "--stats-out",
                     "stats.txt"},
                    &options, &exitCode));
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(options.Headless);
  EXPECT_EQ(options.ScriptFile, "s.txt");
  EXPECT_EQ(options.Ticks, 40);
  EXPECT_EQ(options.StateOut, "s.json");
  EXPECT_EQ(options.EventsOut, "e.txt");
  EXPECT_EQ(options.ScreenshotOut, "f.png");
  EXPECT_EQ(options.DataDir, "d");
  EXPECT_EQ(options.ConfigDir, "c");
  EXPECT_TRUE(options.NoMidi);
  EXPECT_EQ(options.Joysticks, 0);
  EXPECT_EQ(options.Scale, 2);
  EXPECT_DOUBLE_EQ(options.RunSeconds, 1.5);
  EXPECT_EQ(options.StatsOut, "stats.txt");

  HostOptions defaults;
  ASSERT_TRUE(Parse({}, &defaults, &exitCode));
  EXPECT_FALSE(defaults.Headless);
  EXPECT_EQ(defaults.Ticks, std::nullopt);
  EXPECT_EQ(defaults.Joysticks, 2);
}

// Each number the command line takes is read whole into 64 bits and checked
// against its option's range, the same on every platform.
TEST(HostCommandLine, NumbersReachTheirRangeAndNoFurther) {
  struct Case {
    std::vector<std::string> Args;
    bool Ok;
  };
  const Case cases[] = {
      {{"--headless", "--ticks", "858993459"}, true},
      {{"--headless", "--ticks", "858993460"}, false},
      {{"--headless", "--ticks", "2147483648"}, false},
      {{"--headless", "--ticks", "4294967296"}, false},
      {{"--headless", "--ticks", "99999999999999999999"}, false},
      {{"--headless", "--ticks", "0"}, true},
      {{"--joysticks", "16"}, true},
      {{"--joysticks", "17"}, false},
      {{"--joysticks", "4294967296"}, false},
      {{"--scale", "16"}, true},
      {{"--scale", "-1"}, false},
      {{"--speed", "9223372036854775807"}, false},
      {{"--speed", "18446744073709551816"}, false},
  };
  for (const Case& c : cases) {
    HostOptions options;
    int exitCode = -1;
    testing::internal::CaptureStderr();
    bool ok = Parse(c.Args, &options, &exitCode);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ok, c.Ok) << c.Args[c.Args.size() - 2] << " " << c.Args.back() << ": " << said;
    if (!c.Ok) {
      EXPECT_EQ(exitCode, 2);
      EXPECT_NE(said.find("needs a whole number from "), std::string::npos) << said;
    }
  }
  HostOptions options;
  int exitCode = -1;
  ASSERT_TRUE(Parse({"--headless", "--ticks", "858993459"}, &options, &exitCode));
  EXPECT_EQ(options.Ticks, 858993459);
}

// The one reading of whole numbers: what strtoll takes, whole, within the range.
TEST(WholeNumber, ReadsSixtyFourBitsWithinTheRange) {
  constexpr int64_t kMost = INT64_MAX;
  constexpr int64_t kLeast = INT64_MIN;
  struct Case {
    std::string Text;
    int64_t Low, High;
    std::optional<int64_t> Value;
  };
  const Case cases[] = {
      {"0", 0, 10, 0},
      {"10", 0, 10, 10},
      {"11", 0, 10, std::nullopt},
      {"-1", 0, 10, std::nullopt},
      {"-1", -5, 10, -1},
      {" 7", 0, 10, 7},
      {"+7", 0, 10, 7},
      {"7 ", 0, 10, std::nullopt},
      {"7x", 0, 10, std::nullopt},
      {"", 0, 10, std::nullopt},
      {"x", 0, 10, std::nullopt},
      {std::string("7\0"
                   "1",
                   3),
       0, 100, std::nullopt},
      {"2147483648", 0, kMost, 2147483648LL},
      {"9223372036854775807", 0, kMost, kMost},
      {"9223372036854775808", 0, kMost, std::nullopt},
      {"-9223372036854775808", kLeast, kMost, kLeast},
      {"-9223372036854775809", kLeast, kMost, std::nullopt},
      {"99999999999999999999999", kLeast, kMost, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::ParseWholeNumber(c.Text, c.Low, c.High), c.Value) << "'" << c.Text << "'";
  }
}

}  // namespace
