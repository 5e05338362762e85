// F5 and F6 in the real window: one step slower or faster along the speed
// ladder from where --speed started the run, the title saying the new speed
// and the settings file keeping it; the game never sees the keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "window_fixture.h"
#include "window_run.h"

namespace {

using namespace window_run;

const char* const kCaption = "Zorvex: Kelmorath v2.0";

using SpeedWindow = WindowFixture;

TEST_F(SpeedWindow, F5AndF6StepTheSpeedAndTheFileKeepsIt) {
  const std::string config = dir_ + "/config";
  const std::string ini = config + "/Zorvites.ini";
  std::filesystem::create_directories(config);
  std::ofstream(ini) << "[Game]\nSpeed=100\n";
  const std::string recording = dir_ + "/recording.txt";
  Program program(Command({"--speed", "50", "--record", recording}, config), dir_ + "/run.log");
  std::string window = FindWindow(15);
  ASSERT_NE(window, "") << program.Describe();
  WaitMs(500);
  EXPECT_EQ(WindowTitle(window), kCaption);
  EXPECT_EQ(ReadFile(ini), "[Game]\nSpeed=100\n") << "--speed leaves the file alone";

  // From --speed 50, not from the file's 100.
  const std::pair<const char*, const char*> steps[] = {
      {"F6", "speed 75 ticks per second"},
      {"F5", "speed 50 ticks per second"},
      {"F5", "speed 35 ticks per second"},
      {"F5", "speed 20 ticks per second (the slowest)"},
  };
  for (const auto& [key, note] : steps) {
    ASSERT_EQ(std::system(("xdotool key " + std::string(key)).c_str()), 0);
    const std::string wanted = std::string(kCaption) + " - " + note;
    EXPECT_EQ(WaitForTitle(window, 5, [&](const std::string& t) { return t == wanted; }), wanted)
        << key << "\n"
        << program.Describe();
  }
  EXPECT_TRUE(WaitForText(ini, "Speed=20", 5)) << ReadFile(ini);
  std::string back = WaitForTitle(window, 10, [](const std::string& t) { return t == kCaption; });
  EXPECT_EQ(back, kCaption) << "the caption comes back";
  EXPECT_TRUE(program.Running()) << program.Describe();
  std::string recorded = ReadFile(recording);
  EXPECT_EQ(recorded.find(" key 116"), std::string::npos) << recorded;
  EXPECT_EQ(recorded.find(" key 117"), std::string::npos) << recorded;
}

}  // namespace
