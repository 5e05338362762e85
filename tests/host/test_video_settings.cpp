// The section "Video" of the settings file and the display options of the
// command line: defaults, bad values, the command line winning for a run, and
// what a switch or a resize writes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixtures/settings_folder.h"
#include "host/comforts/video_settings.h"
#include "host/host.h"

namespace {

using host::ReadVideoSettings;
using host::VideoSettings;
using host::ViewFilter;
using host::ViewFit;
using host::WithCommandLine;

class VideoSettingsTest : public testing_profile::ProfileTest {};

TEST_F(VideoSettingsTest, NoFileGivesTheDefaults) {
  VideoSettings settings = ReadVideoSettings();
  EXPECT_FALSE(settings.Fullscreen);
  EXPECT_EQ(settings.Fit, ViewFit::Aspect);
  EXPECT_FALSE(settings.IntegerScale);
  EXPECT_EQ(settings.Filter, ViewFilter::Sharp);
  EXPECT_EQ(settings.WindowWidth, 0);
  EXPECT_EQ(settings.WindowHeight, 0);
  EXPECT_FALSE(std::filesystem::exists(File())) << "reading writes nothing";
}

TEST_F(VideoSettingsTest, ReadsItsOwnSection) {
  Put("[Settings]\nFullscreen=1\n[video]\n fullscreen = 1 \nFIT=Stretch\nIntegerScale=1\n"
      "filter=Nearest\nWindowWidth=1200\nWindowHeight=900\n");
  VideoSettings settings = ReadVideoSettings();
  EXPECT_TRUE(settings.Fullscreen);
  EXPECT_EQ(settings.Fit, ViewFit::Stretch);
  EXPECT_TRUE(settings.IntegerScale);
  EXPECT_EQ(settings.Filter, ViewFilter::Nearest);
  EXPECT_EQ(settings.WindowWidth, 1200);
  EXPECT_EQ(settings.WindowHeight, 900);
}

TEST_F(VideoSettingsTest, BadValuesGetTheirDefaults) {
  const char* const files[] = {
      "[Video]\nFullscreen=yes\nFit=zoom\nIntegerScale=2\nWindowWidth=1200\nWindowHeight=big\n"
      "Filter=linear\n",
      "[Video]\nFullscreen=\nFit=\nIntegerScale=-1\nWindowWidth=119\nWindowHeight=900\n"
      "Filter=\n",
      "[Video]\nFullscreen=01\nFit=aspect stretch\nWindowWidth=99999999999999\n"
      "WindowHeight=900\n",
      "[Video]\nWindowWidth=1200\nWindowHeight=16385\n",
      "[Video]\nWindowWidth=800x\nWindowHeight=600\n",
      "[Video\nFullscreen=1\n\x01\xff=\n",
  };
  for (const char* content : files) {
    Put(content);
    VideoSettings settings = ReadVideoSettings();
    EXPECT_FALSE(settings.Fullscreen) << content;
    EXPECT_EQ(settings.Fit, ViewFit::Aspect) << content;
    EXPECT_FALSE(settings.IntegerScale) << content;
    EXPECT_EQ(settings.Filter, ViewFilter::Sharp) << content;
    EXPECT_EQ(settings.WindowWidth, 0) << content;
    EXPECT_EQ(settings.WindowHeight, 0) << content;
  }
}

TEST_F(VideoSettingsTest, TheCommandLineWinsForTheRunAndLeavesTheFileAlone) {
  const std::string content =
      "[Video]\nFullscreen=1\nFit=stretch\nIntegerScale=1\nFilter=nearest\n";
  Put(content);
  HostOptions options;
  VideoSettings asFiled = WithCommandLine(ReadVideoSettings(), options);
  EXPECT_TRUE(asFiled.Fullscreen);
  EXPECT_EQ(asFiled.Fit, ViewFit::Stretch);
  EXPECT_TRUE(asFiled.IntegerScale);
  EXPECT_EQ(asFiled.Filter, ViewFilter::Nearest);

  options.Fullscreen = false;
  options.Fit = ViewFit::Aspect;
  options.IntegerScale = false;
  options.Filter = ViewFilter::Sharp;
  VideoSettings overridden = WithCommandLine(ReadVideoSettings(), options);
  EXPECT_FALSE(overridden.Fullscreen);
  EXPECT_EQ(overridden.Fit, ViewFit::Aspect);
  EXPECT_FALSE(overridden.IntegerScale);
  EXPECT_EQ(overridden.Filter, ViewFilter::Sharp);
  EXPECT_EQ(Take(), content);
}

TEST_F(VideoSettingsTest, SwitchesAndSizesAreWrittenBesideOtherSections) {
  Put("[Settings]\nJoyStick=1\n");
  ASSERT_TRUE(host::SaveFullscreen(true));
  ASSERT_TRUE(host::SaveWindowSize(1234, 987));
  VideoSettings settings = ReadVideoSettings();
  EXPECT_TRUE(settings.Fullscreen);
  EXPECT_EQ(settings.WindowWidth, 1234);
  EXPECT_EQ(settings.WindowHeight, 987);
  EXPECT_EQ(Read("Settings", "JoyStick"), "1");
  ASSERT_TRUE(host::SaveFullscreen(false));
  EXPECT_EQ(Read("Video", "Fullscreen"), "0");
}

// The display options as the program's command line takes them.
struct ParseCase {
  std::vector<const char*> Args;
  bool Ok;
  std::optional<bool> Fullscreen;
  std::optional<ViewFit> Fit;
  std::optional<bool> IntegerScale;
  std::optional<ViewFilter> Filter = std::nullopt;
};

TEST(VideoCommandLine, ParsesTheDisplayOptions) {
  const auto none = std::nullopt;
  const ParseCase cases[] = {
      {{}, true, none, none, none},
      {{"--fullscreen"}, true, true, none, none},
      {{"--fullscreen", "--windowed"}, true, false, none, none},
      {{"--fit", "stretch"}, true, none, ViewFit::Stretch, none},
      {{"--fit=aspect", "--integer-scale"}, true, none, ViewFit::Aspect, true},
      {{"--fit", "stretch", "--fit", "aspect"}, true, none, ViewFit::Aspect, none},
      {{"--integer-scale", "--no-integer-scale"}, true, none, none, false},
      {{"--fit", "zoom"}, false, none, none, none},
      {{"--fit", "Stretch"}, false, none, none, none},
      {{"--fit"}, false, none, none, none},
      {{"--fit="}, false, none, none, none},
      {{"--fullscreen=1"}, false, none, none, none},
      {{"--filter", "nearest"}, true, none, none, none, ViewFilter::Nearest},
      {{"--filter=sharp"}, true, none, none, none, ViewFilter::Sharp},
      {{"--filter", "linear"}, false, none, none, none},
      {{"--filter"}, false, none, none, none},
  };
  for (const ParseCase& c : cases) {
    std::vector<char*> argv{const_cast<char*>("zorvites")};
    std::string shown;
    for (const char* arg : c.Args) {
      argv.push_back(const_cast<char*>(arg));
      shown += std::string(" ") + arg;
    }
    HostOptions options;
    int exitCode = -1;
    testing::internal::CaptureStderr();
    bool ok = HostParseCommandLine(int(argv.size()), argv.data(), &options, &exitCode);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ok, c.Ok) << shown << ": " << errors;
    if (!c.Ok) {
      EXPECT_EQ(exitCode, 2) << shown;
      EXPECT_NE(errors.find("zorvites: "), std::string::npos) << shown;
      continue;
    }
    EXPECT_EQ(options.Fullscreen, c.Fullscreen) << shown;
    EXPECT_EQ(options.Fit, c.Fit) << shown;
    EXPECT_EQ(options.IntegerScale, c.IntegerScale) << shown;
    EXPECT_EQ(options.Filter, c.Filter) << shown;
  }
}

}  // namespace
