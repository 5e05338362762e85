// The screenshot folder as the desktop names it (environment, user-dirs
// settings with $HOME, quotes and escapes) and the time-stamped file names.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "host/comforts/screenshot_paths.h"

namespace {

TEST(ScreenshotPaths, UserDirsFileFollowsXdgConfigHome) {
  EXPECT_EQ(host::UserDirsFile("/cfg", "/home/u"), "/cfg/user-dirs.dirs");
  EXPECT_EQ(host::UserDirsFile("/cfg/", "/home/u"), "/cfg/user-dirs.dirs");
  EXPECT_EQ(host::UserDirsFile(nullptr, "/home/u"), "/home/u/.config/user-dirs.dirs");
  EXPECT_EQ(host::UserDirsFile("relative", "/home/u"), "/home/u/.config/user-dirs.dirs")
      << "a relative XDG_CONFIG_HOME is not used";
  EXPECT_EQ(host::UserDirsFile(nullptr, ""), "");
}

TEST(ScreenshotPaths, PicturesDirFromEnvironmentOrUserDirs) {
  const std::string standard =
      "# written by xdg-user-dirs-update\n"
      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n";
  struct Case {
    const char* What;
    const char* Env;
    std::string Text;
    std::string Home;
    std::string Expected;
  } cases[] = {
      {"the environment first", "/pics", standard, "/home/u", "/pics"},
      {"a trailing slash goes", "/pics/", "", "/home/u", "/pics"},
      {"a relative environment value is ignored", "Pictures", standard, "/home/u",
       "/home/u/Pictures"},
      {"an empty environment value is ignored", "", standard, "/home/u", "/home/u/Pictures"},
      {"$HOME expanded", nullptr, standard, "/home/u", "/home/u/Pictures"},
      {"an absolute path", nullptr, "XDG_PICTURES_DIR=\"/data/Bilder\"\n", "/home/u",
       "/data/Bilder"},
      {"spaces and escapes", nullptr, "  XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"", "/home/u",
       "/home/u/My \"Pics\""},
      {"the last line wins", nullptr, standard + "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n", "/home/u",
       "/home/u/Fotos"},
      {"the home folder itself means none", nullptr, "XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/u",
       ""},
      {"a relative path is not a folder", nullptr, "XDG_PICTURES_DIR=\"Pictures\"\n", "/home/u",
       ""},
      {"another variable is not expanded", nullptr, "XDG_PICTURES_DIR=\"$HOMEX/P\"\n", "/home/u",
       ""},
      {"no closing quote", nullptr, "XDG_PICTURES_DIR=\"$HOME/Pictures\n", "/home/u", ""},
      {"a commented line", nullptr, "#XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/u", ""},
      {"another key", nullptr, "XDG_PICTURES_DIRS=\"$HOME/P\"\n", "/home/u", ""},
      {"$HOME without a home", nullptr, standard, "", ""},
      {"nothing at all", nullptr, "", "/home/u", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::PicturesDir(c.Env, c.Text, c.Home), c.Expected) << c.What;
  }
}

TEST(ScreenshotPaths, NamesCarryTheTimeTheSizeAndTheTry) {
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 5;
  when.tm_hour = 9;
  when.tm_min = 3;
  when.tm_sec = 7;
  struct Case {
    std::string Size;
    int Attempt;
    std::string Expected;
  } cases[] = {
      {"", 1, "zorvites-2026-12-05-090307.png"},
      {"1000x1000", 1, "zorvites-2026-12-05-090307-1000x1000.png"},
      {"", 2, "zorvites-2026-12-05-090307-2.png"},
      {"1000x1000", 3, "zorvites-2026-12-05-090307-1000x1000-3.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::ScreenshotName(when, c.Size, c.Attempt), c.Expected);
}

}  // namespace
