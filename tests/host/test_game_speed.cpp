// The game's speed: the interval a speed gives, the setting in the section
// "Game" with its clamps, --speed winning for a run and the F5/F6 ladder.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixtures/settings_folder.h"
#include "host/comforts/game_speed.h"
#include "host/host.h"
#include "host/window.h"

namespace {

using host::ReadSpeedSetting;
using host::StartingSpeed;

TEST(GameSpeed, IntervalIsTheNearestWholeMillisecond) {
  const std::pair<int, int> cases[] = {{200, 5}, {150, 7}, {100, 10}, {75, 13},
                                       {60, 17}, {50, 20}, {35, 29},  {21, 48},
                                       {20, 50}, {10, 50}, {1000, 5}, {-7, 50}};
  for (const auto& [speed, interval] : cases) {
    EXPECT_EQ(host::TickIntervalMs(speed), interval) << speed;
  }
}

TEST(GameSpeed, TheGapFollowsTheSpeedOfTheRun) {
  host::SetGameSpeed(200);
  EXPECT_EQ(HostTickGap(), 4) << "the original's rule: a tick when more than 4 ms have passed";
  host::SetGameSpeed(20);
  EXPECT_EQ(HostTickGap(), 49);
  host::SetGameSpeed(500);
  EXPECT_EQ(host::GameSpeed(), 200);
  EXPECT_EQ(HostTickGap(), 4);
  host::SetGameSpeed(host::kFastestSpeed);
}

TEST(GameSpeed, LadderStepsToTheNextSpeedOnEachSide) {
  struct Case {
    int From;
    std::optional<int> Slower;
    std::optional<int> Faster;
  };
  const Case cases[] = {{200, 150, std::nullopt},
                        {150, 100, 200},
                        {100, 75, 150},
                        {75, 50, 100},
                        {50, 35, 75},
                        {35, 20, 50},
                        {20, std::nullopt, 35},
                        {199, 150, 200},
                        {60, 50, 75},
                        {21, 20, 35}};
  for (const Case& c : cases) {
    EXPECT_EQ(host::SlowerSpeed(c.From), c.Slower) << c.From;
    EXPECT_EQ(host::FasterSpeed(c.From), c.Faster) << c.From;
  }
  EXPECT_EQ(host::SpeedNote(75), "speed 75 ticks per second");
  EXPECT_EQ(host::SpeedNote(200), "speed 200 ticks per second (the fastest)");
  EXPECT_EQ(host::SpeedNote(20), "speed 20 ticks per second (the slowest)");
}

class SpeedSetting : public testing_profile::ProfileTest {};

TEST_F(SpeedSetting, ReadsTheGameSectionAndHoldsValuesInRange) {
  const std::pair<const char*, int> cases[] = {
      {"", 50},
      {"[Game]\nSpeed=100\n", 100},
      {"[game]\n speed = 75 \n", 75},
      {"[Game]\nSpeed=20\n", 20},
      {"[Game]\nSpeed=200\n", 200},
      {"[Game]\nSpeed=500\n", 200},
      {"[Game]\nSpeed=99999999999999999999999\n", 200},
      {"[Game]\nSpeed=5\n", 20},
      {"[Game]\nSpeed=-40\n", 20},
      {"[Game]\nSpeed=fast\n", 50},
      {"[Game]\nSpeed=100x\n", 50},
      {"[Game]\nSpeed=\n", 50},
      {"[Settings]\nSpeed=150\n", 50},
  };
  for (const auto& [content, speed] : cases) {
    Put(content);
    EXPECT_EQ(ReadSpeedSetting(), speed) << content;
  }
}

TEST_F(SpeedSetting, TheCommandLineWinsForTheRunAndLeavesTheFileAlone) {
  const std::string content = "[Settings]\nJoyStick=1\n[Game]\nSpeed=50\n";
  Put(content);
  HostOptions window;
  EXPECT_EQ(StartingSpeed(window), 50);
  window.Speed = 120;
  EXPECT_EQ(StartingSpeed(window), 120);
  HostOptions scripted;
  scripted.Headless = true;
  EXPECT_EQ(StartingSpeed(scripted), 200) << "a scripted run's clock depends on its options alone";
  scripted.Speed = 60;
  EXPECT_EQ(StartingSpeed(scripted), 60);
  EXPECT_EQ(Take(), content);
}

// Without a kept speed the window plays at 50 ticks per second, while a
// scripted run keeps the 5 ms a tick of every recording and golden game.
TEST_F(SpeedSetting, WithoutAKeptSpeedTheWindowPlaysAt50AndScriptsAt200) {
  HostOptions window;
  EXPECT_EQ(StartingSpeed(window), 50);
  Put("[Game]\nSpeed=200\n");
  EXPECT_EQ(StartingSpeed(window), 200) << "a speed already kept stays as it is";
  Put("");
  HostOptions scripted;
  scripted.Headless = true;
  EXPECT_EQ(StartingSpeed(scripted), 200);
  EXPECT_EQ(host::TickIntervalMs(StartingSpeed(scripted)), 5);
  EXPECT_EQ(Take(), "") << "choosing the default writes nothing";
}

TEST_F(SpeedSetting, SavedBesideTheOtherSections) {
  Put("[Settings]\nJoyStick=1\n");
  ASSERT_TRUE(host::SaveSpeedSetting(35));
  EXPECT_EQ(ReadSpeedSetting(), 35);
  EXPECT_EQ(Read("Settings", "JoyStick"), "1");
}

TEST(SpeedCommandLine, TakesAWholeNumberFrom20To200) {
  const std::pair<std::vector<const char*>, int> cases[] = {
      {{}, 0},
      {{"--speed", "50"}, 50},
      {{"--speed=20"}, 20},
      {{"--speed", "200"}, 200},
      {{"--speed", "19"}, -1},
      {{"--speed", "201"}, -1},
      {{"--speed", "fast"}, -1},
      {{"--speed"}, -1},
      {{"--speed="}, -1},
      {{"--speed", "50.5"}, -1},
  };
  for (const auto& [args, speed] : cases) {
    std::vector<char*> argv{const_cast<char*>("zorvites")};
    for (const char* arg : args) argv.push_back(const_cast<char*>(arg));
    HostOptions options;
    int exitCode = 0;
    testing::internal::CaptureStderr();
    bool ok = HostParseCommandLine(int(argv.size()), argv.data(), &options, &exitCode);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ok, speed >= 0) << said;
    if (speed >= 0) {
      EXPECT_EQ(options.Speed.value_or(0), speed);  // 0: not given
    } else {
      EXPECT_EQ(exitCode, 2);
      EXPECT_NE(said.find("'--speed'"), std::string::npos) << said;
    }
  }
}

}  // namespace
