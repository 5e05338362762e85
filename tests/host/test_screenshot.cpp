// Saving screenshots: the surface through its colour table and the picture at
// the drawn size as PNG files, new names instead of replacing files, no
// temporary files left behind, and the folder chosen from the environment.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "headless/golden_image.h"
#include "host/comforts/screenshot.h"
#include "host/settings/config_dir.h"

namespace {

namespace fs = std::filesystem;

class Screenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zorvites-shots-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // A 4 x 2 surface in three colours, with a pitch wider than its rows.
    pixels_ = {1, 2, 2, 1, 9, 9,  //
               0, 0, 1, 2, 9, 9};
    colors_[1] = RGBQUAD{0, 0, 255, 0};  // red: blue, green, red order
    colors_[2] = RGBQUAD{255, 0, 0, 0};  // blue
    when_.tm_year = 2026 - 1900;
    when_.tm_mon = 11;
    when_.tm_mday = 15;
    when_.tm_hour = 15;
    when_.tm_min = 30;
    when_.tm_sec = 12;
  }
  void TearDown() override { fs::remove_all(dir_); }

  SURFACE_VIEW View() const { return SURFACE_VIEW{pixels_.data(), 6, 4, 2, colors_}; }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::vector<uint8_t> pixels_;
  RGBQUAD colors_[256] = {};
  std::tm when_{};
};

// The red, green, blue triple of pixel (x, y) of an RGB image.
uint32_t Rgb(const headless::RgbImage& image, int x, int y) {
  const unsigned char* p = &image.Pixels[size_t(3 * (y * image.Width + x))];
  return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

TEST_F(Screenshot, ScaleNearestTakesThePixelUnderEachCentre) {
  SURFACE_VIEW view = View();
  EXPECT_EQ(host::ScaleNearest(view, RECT{0, 0, 4, 2}, 8, 4),
            (std::vector<uint8_t>{1, 1, 2, 2, 2, 2, 1, 1,  //
                                  1, 1, 2, 2, 2, 2, 1, 1,  //
                                  0, 0, 0, 0, 1, 1, 2, 2,  //
                                  0, 0, 0, 0, 1, 1, 2, 2}));
  EXPECT_EQ(host::ScaleNearest(view, RECT{0, 0, 4, 2}, 2, 1), (std::vector<uint8_t>{0, 2}))
      << "shrunk: the pixels under the centres, (1, 1) and (3, 1)";
  EXPECT_EQ(host::ScaleNearest(view, RECT{2, 1, 4, 2}, 4, 1), (std::vector<uint8_t>{1, 1, 2, 2}))
      << "a part of the surface";
  EXPECT_TRUE(host::ScaleNearest(view, RECT{0, 0, 0, 2}, 4, 4).empty());
  EXPECT_TRUE(host::ScaleNearest(view, RECT{0, 0, 4, 2}, 0, 4).empty());
}

TEST_F(Screenshot, SavesTheSurfaceAndTheScaledPictureUnderNewNames) {
  host::ScreenshotFrame frame = host::CopyScreenshotFrame(View(), RECT{0, 0, 4, 2}, 8, 4);
  host::ScreenshotResult first = host::SaveScreenshot(frame, dir_.string(), when_);
  ASSERT_EQ(first.Error, "");
  ASSERT_EQ(first.Paths.size(), 2u);
  EXPECT_EQ(first.Paths[0], (dir_ / "zorvites-2026-12-15-153012.png").string());
  EXPECT_EQ(first.Paths[1], (dir_ / "zorvites-2026-12-15-153012-8x4.png").string());

  headless::RgbImage whole, scaled;
  ASSERT_TRUE(headless::ReadPng(first.Paths[0], &whole));
  ASSERT_EQ(whole.Width, 4);
  ASSERT_EQ(whole.Height, 2);
  EXPECT_EQ(Rgb(whole, 0, 0), 0xFF0000u);
  EXPECT_EQ(Rgb(whole, 1, 0), 0x0000FFu);
  EXPECT_EQ(Rgb(whole, 0, 1), 0x000000u);
  ASSERT_TRUE(headless::ReadPng(first.Paths[1], &scaled));
  ASSERT_EQ(scaled.Width, 8);
  ASSERT_EQ(scaled.Height, 4);
  EXPECT_EQ(Rgb(scaled, 7, 3), 0x0000FFu);
  EXPECT_EQ(Rgb(scaled, 5, 3), 0xFF0000u);

  // The same second again: nothing is replaced.
  host::ScreenshotResult second = host::SaveScreenshot(frame, dir_.string(), when_);
  ASSERT_EQ(second.Error, "");
  ASSERT_EQ(second.Paths.size(), 2u);
  EXPECT_EQ(fs::path(second.Paths[0]).filename(), "zorvites-2026-12-15-153012-2.png");
  EXPECT_EQ(fs::path(second.Paths[1]).filename(), "zorvites-2026-12-15-153012-8x4-2.png");
  const std::vector<std::string> expected = {
      "zorvites-2026-12-15-153012-2.png", "zorvites-2026-12-15-153012-8x4-2.png",
      "zorvites-2026-12-15-153012-8x4.png", "zorvites-2026-12-15-153012.png"};
  EXPECT_EQ(Entries(), expected) << "no temporary file is left";
}

TEST_F(Screenshot, UnscaledViewGivesOneFileAndFailuresSaySo) {
  host::ScreenshotFrame frame = host::CopyScreenshotFrame(View(), RECT{0, 0, 4, 2}, 4, 2);
  host::ScreenshotResult result = host::SaveScreenshot(frame, dir_.string(), when_);
  EXPECT_EQ(result.Error, "");
  EXPECT_EQ(result.Paths.size(), 1u) << "the window shows the surface at its own size";

  host::ScreenshotResult none = host::SaveScreenshot(host::ScreenshotFrame{}, dir_.string(), when_);
  EXPECT_TRUE(none.Paths.empty());
  EXPECT_NE(none.Error, "");

  host::ScreenshotResult missing =
      host::SaveScreenshot(frame, (dir_ / "no" / "such").string(), when_);
  EXPECT_TRUE(missing.Paths.empty());
  EXPECT_NE(missing.Error.find("no/such"), std::string::npos) << missing.Error;
}

TEST_F(Screenshot, FolderIsMadeInThePicturesFolderOrFallsBackToTheSettings) {
  std::string error;
  setenv("XDG_PICTURES_DIR", (dir_ / "Pics").c_str(), 1);
  EXPECT_EQ(host::ScreenshotFolder(&error), (dir_ / "Pics" / "Zorvites").string());
  EXPECT_TRUE(fs::is_directory(dir_ / "Pics" / "Zorvites"));

  // A file where the folder should be: the settings directory takes the shot.
  host::SettleConfigDir((dir_ / "settings").string());
  std::FILE* blocker = std::fopen((dir_ / "Blocked").c_str(), "w");
  ASSERT_NE(blocker, nullptr);
  std::fclose(blocker);
  setenv("XDG_PICTURES_DIR", (dir_ / "Blocked").c_str(), 1);
  std::string fallback = host::ScreenshotFolder(&error);
  unsetenv("XDG_PICTURES_DIR");
  host::SettleConfigDir("");
  EXPECT_EQ(fallback, (dir_ / "settings").string()) << error;
  EXPECT_TRUE(fs::is_directory(fallback)) << "made when missing";
}

}  // namespace
