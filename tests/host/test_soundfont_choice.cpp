// The sound font the synthesizer is given: ZORVITES_SOUNDFONT for the run,
// else the one the settings file names, else the system's; a named font that
// cannot be read is said on stderr and passed over.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "fixtures/settings_folder.h"
#include "host/sound/mci.h"

namespace {

namespace fs = std::filesystem;

class SoundFontChoice : public testing_profile::ProfileTest {
 protected:
  void TearDown() override {
    unsetenv("ZORVITES_SOUNDFONT");
    ProfileTest::TearDown();
  }
  std::string Font(const char* name) {
    fs::path path = root_ / name;
    std::ofstream(path, std::ios::binary) << "sfbk";
    return path.string();
  }
  // The system's font the choice ends with, as this machine has it.
  static std::string SystemFont() {
    for (const char* font :
         {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}) {
      std::error_code error;
      if (fs::is_regular_file(font, error) && fs::file_size(font, error) > 0) return font;
    }
    return "";
  }
};

TEST_F(SoundFontChoice, TheEnvironmentThenTheSettingsThenTheSystem) {
  const std::string mine = Font("mine.sf2"), filed = Font("filed.sf2");
  const std::string missing = (root_ / "missing.sf2").string();
  struct Case {
    std::optional<std::string> Environment;
    std::optional<std::string> Setting;
    std::string Chosen;
    const char* Said;  // the source named on stderr, or null for nothing said
  };
  const Case cases[] = {
      {mine, filed, mine, nullptr},
      {mine, missing, mine, nullptr},
      {missing, filed, filed, "(ZORVITES_SOUNDFONT)"},
      {std::nullopt, filed, filed, nullptr},
      {std::nullopt, missing, SystemFont(), "(Zorvites.ini, [Sound] SoundFont)"},
      {std::nullopt, std::nullopt, SystemFont(), nullptr},
      {std::string(), filed, filed, nullptr},
  };
  for (const Case& c : cases) {
    if (c.Environment) {
      setenv("ZORVITES_SOUNDFONT", c.Environment->c_str(), 1);
    } else {
      unsetenv("ZORVITES_SOUNDFONT");
    }
    Put(c.Setting ? "[Sound]\nSoundFont=" + *c.Setting + "\n" : "[Sound]\n");
    testing::internal::CaptureStderr();
    std::string chosen = host::SoundFontPath();
    std::string said = testing::internal::GetCapturedStderr();
    std::string shown = c.Environment.value_or("(unset)") + " / " + c.Setting.value_or("(none)");
    EXPECT_EQ(chosen, c.Chosen) << shown;
    if (c.Said) {
      EXPECT_NE(said.find(c.Said), std::string::npos) << shown << ": " << said;
    } else {
      EXPECT_EQ(said, "") << shown;
    }
  }
}

TEST_F(SoundFontChoice, AFontForTheRunLeavesTheSettingsUnread) {
  setenv("ZORVITES_SOUNDFONT", Font("mine.sf2").c_str(), 1);
  EXPECT_EQ(host::SoundFontPath(), (root_ / "mine.sf2").string());
  host::EndProfileStretch();
  EXPECT_FALSE(fs::exists(config_)) << "the settings folder is made by the first settings call";
}

}  // namespace
