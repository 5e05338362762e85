// The joystick setting played through scripts: what the settings file captures
// at start-up, the Game Settings dialog (saving, capturing, the disabled
// sticks, Cancel and the tool buttons, which start a program found on PATH or
// tell there is none), and the stick steering and firing the cannon around its
// centre.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "headless_run.h"

namespace {

using headless::ScriptedRun;

// The start helper writes this file before the run, and the dialog tests look here afterwards for
// what the program saved.
std::filesystem::path SettingsFile(const ScriptedRun& run) {
  return run.Dir.Path() / "config" / "Zorvites.ini";
}

// Runs `script` with `ini` as the settings file ("" for none).
void StartWithSettings(ScriptedRun& run, const std::string& ini, const std::string& script,
                       const std::vector<std::string>& extra = {}) {
  // An empty `ini` leaves even the config folder uncreated, so a file found there after the run
  // must have been written by the program.
  if (!ini.empty()) {
    std::filesystem::create_directories(run.Dir.Path() / "config");
    headless::WriteFile(SettingsFile(run), ini);
  }
  run.Start(script, extra);
  // A fatal assertion needs a void function and returns from this helper only; the caller's own
  // checks still run after a failed start.
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
}

// One start with a given settings file. Captures is the whole ordered list of joycapture events,
// so an empty list demands that no stick was captured; JoyCenter is then 0, and 32767 otherwise.
struct StartupCase {
  const char* Name;
  std::string Ini;
  std::vector<std::string> Extra;
  std::vector<std::string> Captures;
  int JoyCenter;
};

TEST(Settings, StartupCapturesTheStickTheFileNames) {
  const std::string joy1 = "[Settings]\nJoyStick=JOY1\n";
  const std::string joy2 = "[Settings]\nJoyStick=JOY2\n";
  // The stick's name may stand anywhere in the value, and the captured number is one less than the
  // name's: JOY2 gives "joycapture 1". For the length limit, 46 fillers and "JOY1" make 50
  // characters, so the final 1 is cut and nothing matches; 45 fillers make 49 and the name is
  // still whole.
  const StartupCase cases[] = {
      {"no file", "", {}, {}, 0},
      {"no key", "[Scores]\nHigh1=Ann,100\n[Settings]\nOther=JOY1\n", {}, {}, 0},
      {"joy2", joy2, {}, {"0 joycapture 1"}, 32767},
      {"both, JOY1 first in the test",
       "[Settings]\nJoyStick=JOY2 or JOY1\n",
       {},
       {"0 joycapture 0"},
       32767},
      {"lower case is not a match", "[Settings]\nJoyStick=joy1\n", {}, {}, 0},
      {"section and key in any case",
       "[SETTINGS]\njoystick =  JOY1  \n",
       {},
       {"0 joycapture 0"},
       32767},
      {"only 49 characters are seen",
       "[Settings]\nJoyStick=" + std::string(46, 'x') + "JOY1\n",
       {},
       {},
       0},
      {"49th character still seen",
       "[Settings]\nJoyStick=" + std::string(45, 'x') + "JOY1\n",
       {},
       {"0 joycapture 0"},
       32767},
      {"no joystick support", joy1, {"--joysticks", "0"}, {}, 0},
      {"the host has no second stick", joy2, {"--joysticks", "1"}, {}, 0},
  };
  for (const StartupCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ScriptedRun run;
    // The script acts first at tick 1, while the captures are expected with tick 0, which shows
    // that they happen at start-up and not through the script.
    StartWithSettings(run, c.Ini, "1 paint\n", c.Extra);
    EXPECT_EQ(run.EventsOf("joycapture"), c.Captures);
    EXPECT_EQ(run.State["JoyCenter"], c.JoyCenter);
    EXPECT_TRUE(run.EventsOf("profile").empty()) << "reading writes nothing";
  }
}

// One pass through the dialog. An empty SavedValue demands that no settings file exists, so it
// fits only cases whose Ini is empty too.
struct DialogCase {
  const char* Name;
  std::string Ini;
  std::string Actions;  // dialog lines of tick 1
  std::vector<std::string> Extra;
  std::vector<std::string> Effects;  // profile, joycapture and launch events of tick 1
  int JoyCenter;
  std::string SavedValue;  // JoyStick in the file afterwards ("" for no file)
};

// Keeps the run's order, so a case can demand that the setting is written before the stick is
// captured. Events of tick 0 are left out: a saved JOY2 is captured at start-up, and that must not
// count as the dialog's doing.
std::vector<std::string> EffectsOfTick1(const ScriptedRun& run) {
  std::vector<std::string> effects;
  for (const std::string& line : run.Events) {
    // Searching backwards from position 0 can match only at the start of the line. The leading "1
    // " also keeps out ticks such as 10 or 11.
    bool effect = line.rfind("1 profile ", 0) == 0 || line.rfind("1 joycapture ", 0) == 0 ||
                  line.rfind("1 launch ", 0) == 0;
    if (effect) effects.push_back(line);
  }
  return effects;
}

TEST(Settings, DialogSavesAndCapturesOnlyAChosenStick) {
  const std::string joy2 = "[Settings]\nJoyStick=JOY2\n";
  // Controls 102 and 103 choose sticks 1 and 2, 104 and 106 are the tool buttons, and clicks on 1
  // and 2 are OK and Cancel. Checking a disabled stick has no effect, so OK then finds no choice
  // and neither writes nor captures.
  const DialogCase cases[] = {
      {"OK with no radio button on", "", "1 dialog click 1\n", {}, {}, 0, ""},
      {"OK with no radio button keeps the saved stick",
       joy2,
       "1 dialog click 1\n",
       {},
       {},
       32767,
       "JOY2"},
      {"stick 2",
       "",
       "1 dialog check 103\n1 dialog click 1\n",
       {},
       {"1 profile Settings JoyStick JOY2", "1 joycapture 1"},
       32767,
       "JOY2"},
      {"the radio buttons are one group",
       "",
       "1 dialog check 102\n1 dialog check 103\n1 dialog click 1\n",
       {},
       {"1 profile Settings JoyStick JOY2", "1 joycapture 1"},
       32767,
       "JOY2"},
      {"stick 1 over a saved stick 2",
       joy2,
       "1 dialog check 102\n1 dialog click 1\n",
       {},
       {"1 profile Settings JoyStick JOY1", "1 joycapture 0"},
       32767,
       "JOY1"},
      {"Cancel", "", "1 dialog check 102\n1 dialog click 2\n", {}, {}, 0, ""},
      {"close box", "", "1 dialog check 102\n1 dialog close\n", {}, {}, 0, ""},
      {"a missing stick cannot be chosen",
       "",
       "1 dialog check 103\n1 dialog click 1\n",
       {"--joysticks", "1"},
       {},
       0,
       ""},
      {"no joystick support",
       "",
       "1 dialog check 102\n1 dialog click 1\n",
       {"--joysticks", "0"},
       {},
       0,
       ""},
      // The tool buttons leave the dialog open; the test run again after the
      // joystick tool enables nothing.
      {"tool buttons",
       "",
       "1 dialog click 104\n1 dialog click 106\n1 dialog check 103\n1 dialog check 102\n"
       "1 dialog click 1\n",
       {"--joysticks", "1"},
       {"1 launch Control Desk.cpl", "1 launch joy.cpl", "1 profile Settings JoyStick JOY1",
        "1 joycapture 0"},
       32767,
       "JOY1"},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ScriptedRun run;
    StartWithSettings(run, c.Ini, "1 menu 8\n" + c.Actions, c.Extra);
    // Cancel and the close box end the dialog with 1 just as OK does, so this result cannot tell
    // them apart; the effects checked next do.
    EXPECT_EQ(run.EventsOf("dialog"),
              std::vector<std::string>({"1 dialog 3 open", "1 dialog 3 end 1"}));
    EXPECT_EQ(EffectsOfTick1(run), c.Effects);
    EXPECT_EQ(run.State["JoyCenter"], c.JoyCenter);
    if (c.SavedValue.empty()) {
      EXPECT_FALSE(std::filesystem::exists(SettingsFile(run)));
    } else {
      EXPECT_NE(headless::ReadFile(SettingsFile(run)).find("JoyStick=" + c.SavedValue),
                std::string::npos);
    }
  }
}

// Told holds beginnings, not whole lines, so a case can leave out the list of programs that a
// message goes on with.
struct ToolCase {
  const char* Name;
  std::vector<std::string> Programs;  // fake programs on PATH
  std::vector<std::string> Told;      // the start and msgbox events of tick 1, their beginning
};

TEST(Settings, ToolButtonsStartAProgramFoundOrTellThereIsNone) {
  const std::string none = "1 msgbox Zorvites | No ";
  // The doubled backslashes expect a backslash and an n in the event, as a message of several
  // lines is logged on one. In the last case both display programs exist and the desktop named in
  // the environment decides; with arandr alone, that one is taken.
  const ToolCase cases[] = {
      {"none on PATH",
       {},
       {none + "display settings program was found.\\nLooked for on the PATH:\\n",
        none + "joystick test program was found.\\nLooked for on the PATH:\\n"}},
      {"one of each", {"arandr", "jstest-gtk"}, {"1 start arandr", "1 start jstest-gtk"}},
      {"the desktop's own program first",
       {"arandr", "xfce4-display-settings"},
       {"1 start xfce4-display-settings", none + "joystick test program was found."}},
  };
  for (const ToolCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ScriptedRun run;
    std::filesystem::path bin = run.Dir.Path() / "bin", ran = run.Dir.Path() / "ran";
    std::filesystem::create_directories(bin);
    for (const std::string& program : c.Programs) {
      // The fake program leaves a file behind if it is ever run, which the last check of the loop
      // looks for. It needs the execute permission set below to count as a program.
      headless::WriteFile(bin / program, "#!/bin/sh\n: > '" + ran.string() + "'\n");
      std::filesystem::permissions(bin / program, std::filesystem::perms::owner_all);
    }
    // PATH names the fake folder alone, so tools installed on the test machine cannot change the
    // result. It must be set before the start.
    run.Environment = {"PATH=" + bin.string(), "XDG_CURRENT_DESKTOP=XFCE"};
    StartWithSettings(run, "", "1 menu 8\n1 dialog click 104\n1 dialog click 106\n");
    std::vector<std::string> told;
    for (const std::string& line : run.Events) {
      if (line.rfind("1 start ", 0) == 0 || line.rfind("1 msgbox ", 0) == 0) told.push_back(line);
    }
    // The loop below indexes both lists with one counter, so a difference in length has to stop
    // the test here.
    ASSERT_EQ(told.size(), c.Told.size());
    for (size_t i = 0; i < told.size(); ++i) EXPECT_EQ(told[i].rfind(c.Told[i], 0), 0u) << told[i];
    EXPECT_FALSE(std::filesystem::exists(ran)) << "a scripted run starts no program";
  }
}

TEST(Settings, ChosenStickIsCapturedAtTheNextStart) {
  ScriptedRun run;
  StartWithSettings(run, "", "1 menu 8\n1 dialog check 103\n1 dialog click 1\n");
  // The second start uses the same run directory and so reads the file that the dialog saved in
  // the first. Its events replace the earlier ones: the capture at tick 1 is no longer in the
  // list.
  run.Start("1 paint\n");
  EXPECT_EQ(run.EventsOf("joycapture"), std::vector<std::string>{"0 joycapture 1"});
  EXPECT_EQ(run.State["JoyCenter"], 32767);
}

// KeyBuff holds right, then left: {1, 0} steers right and {0, 1} left.
struct MoveCase {
  int Stick;
  int X;
  std::vector<int> KeyBuff;
};

// Centre 32767: only a position more than 1500 away from it sets a direction;
// the dead zone includes both its ends. Both sticks' messages steer alike.
TEST(Settings, StickSteersOutsideTheDeadZone) {
  // 32767 + 1500 = 34267 is still at rest and 34268 steers right; 31267 is at rest and 31266
  // steers left. The rows for stick 2 run with only JOY1 in the settings.
  const MoveCase cases[] = {
      {1, 34268, {1, 0}}, {1, 34267, {0, 0}}, {1, 32767, {0, 0}},
      {1, 31267, {0, 0}}, {1, 31266, {0, 1}}, {1, 0, {0, 1}},
      {1, 65535, {1, 0}}, {2, 34268, {1, 0}}, {2, 31266, {0, 1}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE("stick " + std::to_string(c.Stick) + " at " + std::to_string(c.X));
    ScriptedRun run;
    StartWithSettings(
        run, "[Settings]\nJoyStick=JOY1\n",
        "1 menu 2\n2 joymove " + std::to_string(c.Stick) + " " + std::to_string(c.X) + "\n");
    EXPECT_EQ(run.State["KeyBuff"], nlohmann::json(c.KeyBuff));
  }
}

TEST(Settings, StickMovesTheCannonAndTheDeadZoneKeepsItsDirection) {
  ScriptedRun run;
  // Right from tick 2, then the stick back in the dead zone: 9 steps of 4.
  StartWithSettings(run, "[Settings]\nJoyStick=JOY1\n",
                    "1 menu 2\n1 key LEFT\n2 joymove 1 65535\n5 joymove 1 33000\n",
                    {"--ticks", "10"});
  EXPECT_EQ(run.State["KeyBuff"], nlohmann::json({1, 0}));
  // The key moves the cannon 4 to the left at tick 1. The stick then replaces that direction, and
  // ticks 2 to 10 make nine steps to the right: 350 - 4 + 36 = 382. Position 33000 is only 233
  // from the centre, so it does not stop the movement.
  EXPECT_EQ(run.State["HeroStat"]["ShipX"], 350 - 4 + 9 * 4);
}

TEST(Settings, ButtonFiresLikeTheFireKey) {
  ScriptedRun run;
  StartWithSettings(run, "[Settings]\nJoyStick=JOY2\n", "1 menu 2\n2 joybutton 2\n3 joybutton 1\n",
                    {"--ticks", "3"});
  EXPECT_EQ(run.EventsOf("sound"), std::vector<std::string>{"2 sound Photon.Wav"})
      << "a second press while the shot flies does nothing";
  // The cannon has not moved from 350, so the shot's x is that plus its fixed offset of 22; the
  // smaller y below shows that the shot is already rising.
  EXPECT_EQ(run.State["HeroStat"]["AmmoX"], 350 + 22);
  EXPECT_LT(run.State["HeroStat"]["AmmoY"], 350);
}

}  // namespace
