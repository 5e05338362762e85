// The host's pause: the game's clock standing still while a reason holds and
// going on without a tick owed, Game > Pause seen by the host, and the sound
// choices of the Options menu in the settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/resource.h"
#include "fixtures/settings_folder.h"
#include "fixtures/test_backend.h"
#include "host/comforts/pause.h"
#include "host/comforts/sound_settings.h"
#include "host/services/pause_command.h"
#include "host/window.h"

namespace {

using host::PauseReason;
using host::PauseState;

TEST(PauseState, TheGameClockStandsStillWhileAnyReasonHolds) {
  PauseState pause;
  EXPECT_EQ(pause.GameMs(1000), 1000u);
  pause.Set(PauseReason::Player, true, 1000);
  EXPECT_TRUE(pause.Frozen());
  EXPECT_EQ(pause.GameMs(1000), 1000u);
  EXPECT_EQ(pause.GameMs(6000), 1000u);
  pause.Set(PauseReason::Menu, true, 3000);  // a menu opened while paused
  EXPECT_EQ(pause.Describe(), "player menu");
  pause.Set(PauseReason::Player, false, 4000);
  EXPECT_TRUE(pause.Frozen()) << "the menu still holds it";
  EXPECT_EQ(pause.GameMs(5000), 1000u);
  pause.Set(PauseReason::Menu, false, 6000);
  EXPECT_FALSE(pause.Frozen());
  EXPECT_EQ(pause.Describe(), "");
  // It goes on from where it stood: a tick due 20 ms after 1000 is due 20 ms
  // after the freeze ended, not at once.
  EXPECT_EQ(pause.GameMs(6000), 1000u);
  EXPECT_EQ(pause.GameMs(6020), 1020u);
  EXPECT_EQ(pause.WallMs(1020), 6020u);
  EXPECT_EQ(pause.StoodMs(), 5000u);
}

TEST(PauseState, AFreezeCountsFromTheLastReadOfTheClock) {
  PauseState pause;
  // The loop went idle at 995 with its tick due at 1000; the key that pauses
  // is handled at 1000, when the tick would be due: the clock stands at 995.
  pause.Set(PauseReason::Player, true, 1000, 995);
  EXPECT_EQ(pause.GameMs(2000), 995u);
  pause.Set(PauseReason::Player, false, 2000);
  EXPECT_EQ(pause.GameMs(2005), 1000u);
  // A moment from before the last freeze ended, or after now, counts as that end or now.
  pause.Set(PauseReason::Menu, true, 2100, 1500);
  EXPECT_EQ(pause.GameMs(2500), 995u);
  pause.Set(PauseReason::Menu, false, 2500);
  pause.Set(PauseReason::Menu, true, 2600, 2700);
  EXPECT_EQ(pause.GameMs(3000), 2600u - 1505u);  // 1005 and 500 ms stood before
}

TEST(PauseState, TheClockWrapsAsTheMillisecondsDo) {
  PauseState pause;
  const DWORD nearEnd = 0xFFFFFFF0u;
  pause.Set(PauseReason::Player, true, nearEnd, nearEnd - 4);
  pause.Set(PauseReason::Player, false, 0x10u);  // 0x24 ms on, past the wrap
  EXPECT_EQ(pause.GameMs(0x10u), nearEnd - 4);
  EXPECT_EQ(pause.GameMs(0x20u), nearEnd - 4 + 0x10u);
}

TEST(PauseCommand, GamePauseIsToldToTheBackendAfterItsEventLine) {
  static_assert(IDM_PAUSE == host::kPauseCommand, "the game's Game > Pause");
  struct PauseBackend : testing_host::TestBackend {
    int Asked = 0;
    void PauseAsked() override {
      ++Asked;
      Events.push_back("asked");
    }
  };
  auto owned = std::make_unique<PauseBackend>();
  PauseBackend* backend = owned.get();
  host::SetActiveBackend(std::move(owned));
  host::NotePauseCommand(WM_COMMAND, IDM_PAUSE);
  host::NotePauseCommand(WM_COMMAND, IDM_NEW);
  host::NotePauseCommand(WM_KEYDOWN, IDM_PAUSE);
  EXPECT_EQ(backend->Asked, 1);
  EXPECT_EQ(backend->Events, (std::vector<std::string>{"pause asked", "asked"}));
  host::SetActiveBackend(nullptr);
}

class SoundSettingsTest : public testing_profile::ProfileTest {};

TEST_F(SoundSettingsTest, ReadsItsSectionWithDefaultsForWhatIsMissingOrBad) {
  struct Case {
    const char* File;
    int Music, Effects;
    bool Mute, PauseWhenInactive;
  };
  const Case cases[] = {
      {"", 100, 100, false, true},
      {"[Sound]\nMusicVolume=40\nEffectsVolume=0\nMute=1\n[Game]\nPauseWhenInactive=0\n", 40, 0,
       true, false},
      {"[Sound]\nMusicVolume=44\nEffectsVolume=95\n", 40, 100, false, true},
      {"[Sound]\nMusicVolume=101\nEffectsVolume=-10\nMute=yes\n[Game]\nPauseWhenInactive=2\n", 100,
       100, false, true},
      {"[Sound]\nMusicVolume=loud\nEffectsVolume=\n", 100, 100, false, true},
  };
  for (const Case& c : cases) {
    Put(c.File);
    host::SoundSettings read = host::ReadSoundSettings();
    EXPECT_EQ(read.MusicVolume, c.Music) << c.File;
    EXPECT_EQ(read.EffectsVolume, c.Effects) << c.File;
    EXPECT_EQ(read.Mute, c.Mute) << c.File;
    EXPECT_EQ(host::ReadPauseWhenInactive(), c.PauseWhenInactive) << c.File;
  }
}

TEST_F(SoundSettingsTest, EachChoiceWritesItsOwnKeyBesideTheOthers) {
  Put("[Settings]\nJoyStick=1\n[Game]\nSpeed=100\n");
  ASSERT_TRUE(host::SaveMusicVolume(73));
  ASSERT_TRUE(host::SaveEffectsVolume(20));
  ASSERT_TRUE(host::SaveMute(true));
  ASSERT_TRUE(host::SavePauseWhenInactive(false));
  EXPECT_EQ(Take(),
            "[Settings]\nJoyStick=1\n[Game]\nSpeed=100\nPauseWhenInactive=0\n\n"
            "[Sound]\nMusicVolume=70\nEffectsVolume=20\nMute=1\n");
  EXPECT_EQ(host::VolumeNote("music volume", 70, false), "music volume 70%");
}

}  // namespace
