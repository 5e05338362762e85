// The script parser of scripted runs: what each command becomes, comments and
// blank lines, and the reason given for a bad line.
#include <gtest/gtest.h>

#include "host/dialog.h"
#include "host/headless/script.h"
#include "host/mmsystem.h"
#include "host/window.h"

namespace {

using host::ParseScript;
using host::ScriptAction;
using host::ScriptCommand;
using host::ScriptError;

struct GoodLine {
  const char* Line;
  UINT Message;
  WPARAM WParam;
  LPARAM LParam;
};

TEST(ScriptParser, PostedCommandsBecomeTheirMessages) {
  const GoodLine cases[] = {
      {"1 key LEFT", WM_KEYDOWN, VK_LEFT, 1},
      {"1 key right", WM_KEYDOWN, VK_RIGHT, 1},
      {"1 key UP", WM_KEYDOWN, VK_UP, 1},
      {"1 key DOWN", WM_KEYDOWN, VK_DOWN, 1},
      {"1 key SPACE", WM_KEYDOWN, VK_SPACE, 1},
      {"1 key CONTROL", WM_KEYDOWN, VK_CONTROL, 1},
      {"1 key 65", WM_KEYDOWN, 65, 1},
      {"1 keyup SPACE", WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001u)},
      {"1 menu 9", WM_COMMAND, 9, 0},
      {"1 joymove 1 40000", MM_JOY1MOVE, 0, 40000},
      {"1 joymove 2 0", MM_JOY2MOVE, 0, 0},
      {"1 joybutton 1", MM_JOY1BUTTONDOWN, 0x0101, 0},
      {"1 joybutton 2", MM_JOY2BUTTONDOWN, 0x0101, 0},
      {"1 mcinotify 1", MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, 0},
      {"1 paint", WM_PAINT, 0, 0},
      {"1 activate 1", WM_ACTIVATE, WA_ACTIVE, 0},
      {"1 activate 0", WM_ACTIVATE, WA_INACTIVE, 0},
      {"1 close", WM_CLOSE, 0, 0},
      {"  1\tmenu   2   # trailing comment", WM_COMMAND, 2, 0},
  };
  for (const GoodLine& c : cases) {
    std::vector<ScriptCommand> commands;
    ScriptError error;
    ASSERT_TRUE(ParseScript(c.Line, &commands, &error)) << c.Line << ": " << error.Reason;
    ASSERT_EQ(commands.size(), 1u) << c.Line;
    EXPECT_EQ(commands[0].Action, ScriptAction::Post) << c.Line;
    EXPECT_EQ(commands[0].Message, c.Message) << c.Line;
    EXPECT_EQ(commands[0].WParam, c.WParam) << c.Line;
    EXPECT_EQ(commands[0].LParam, c.LParam) << c.Line;
  }
}

TEST(ScriptParser, DialogActionsKeepTheirControlAndText) {
  std::vector<ScriptCommand> commands;
  ScriptError error;
  ASSERT_TRUE(
      ParseScript("# names\n"
                  "2 dialog set 109 Ann # the rest is text\r\n"
                  "2 dialog set 109\n"
                  "\n"
                  "3 dialog check 103\n"
                  "3 dialog click 1\n"
                  "7 dialog close # closes\n",
                  &commands, &error))
      << error.Reason;
  ASSERT_EQ(commands.size(), 5u);
  EXPECT_EQ(commands[0].Action, ScriptAction::DialogSet);
  EXPECT_EQ(commands[0].ControlId, 109);
  EXPECT_EQ(commands[0].Text, "Ann # the rest is text");
  EXPECT_EQ(commands[0].Line, 2);
  EXPECT_EQ(commands[1].Text, "");
  EXPECT_EQ(commands[2].Action, ScriptAction::DialogCheck);
  EXPECT_EQ(commands[2].ControlId, 103);
  EXPECT_EQ(commands[2].Line, 5);
  EXPECT_EQ(commands[3].Action, ScriptAction::DialogClick);
  EXPECT_EQ(commands[3].ControlId, 1);
  EXPECT_EQ(commands[4].Action, ScriptAction::DialogClose);
  EXPECT_EQ(commands[4].Tick, 7);
}

TEST(ScriptParser, EqualTicksKeepFileOrder) {
  std::vector<ScriptCommand> commands;
  ScriptError error;
  ASSERT_TRUE(ParseScript("4 menu 2\n4 key SPACE\n4 menu 1\n9 paint\n", &commands, &error));
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[0].WParam, 2u);
  EXPECT_EQ(commands[1].Message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(commands[2].WParam, 1u);
  EXPECT_EQ(commands[3].Tick, 9);
}

struct BadLine {
  std::string Script;
  std::string Message;
};

TEST(ScriptParser, BadLinesNameLineAndReason) {
  const BadLine cases[] = {
      {"1 fly 3", "script:1: unknown command 'fly'"},
      {"1 Menu 3", "script:1: unknown command 'Menu'"},
      {"1 menu 3x", "script:1: bad number '3x'"},
      {"1 menu -3", "script:1: bad number '-3'"},
      {"1 menu 65536", "script:1: bad number '65536'"},
      {"1 key 256", "script:1: bad number '256'"},
      {"1 key ESC", "script:1: unknown key 'ESC'"},
      {"1 joymove 1", "script:1: missing argument to 'joymove'"},
      {"1 joybutton 0", "script:1: bad number '0'"},
      {"1 mcinotify", "script:1: missing argument to 'mcinotify'"},
      {"1 activate yes", "script:1: bad number 'yes'"},
      {"1 close 2", "script:1: unexpected '2' after 'close'"},
      {"1 dialog", "script:1: missing argument to 'dialog'"},
      {"1 dialog click", "script:1: missing argument to 'dialog click'"},
      {"1 dialog close now", "script:1: unexpected 'now' after 'dialog close'"},
      {"1", "script:1: missing command after tick 1"},
      {"tick menu 2", "script:1: bad number 'tick'"},
      {"99999999999 paint", "script:1: bad number '99999999999'"},
      {"2 paint\n2 paint\n1 paint", "script:3: tick 1 goes back before tick 2"},
      {"# a\n\n   \n3 menu x", "script:4: bad number 'x'"},
      // Control bytes, NUL among them, are shown escaped.
      {std::string("1 pa\0int", 8), "script:1: unknown command 'pa\\x00int'"},
      {"1 key \x1b[A", "script:1: unknown key '\\x1B[A'"},
      {"1 menu 3\x7f", "script:1: bad number '3\\x7F'"},
      {"1 paint \x01\x1f", "script:1: unexpected '\\x01\\x1F' after 'paint'"},
  };
  for (const BadLine& c : cases) {
    std::vector<ScriptCommand> commands;
    ScriptError error;
    EXPECT_FALSE(ParseScript(c.Script, &commands, &error)) << c.Script;
    EXPECT_EQ(host::FormatScriptError(error), c.Message) << c.Script;
  }
}

int64_t TickOf(const ScriptCommand& c) { return c.Tick; }
int64_t SecondsOf(const ScriptCommand& c) { return c.Seconds; }
int64_t StickXOf(const ScriptCommand& c) { return int64_t(c.LParam); }
int64_t IdOf(const ScriptCommand& c) { return int64_t(c.WParam); }
int64_t ControlOf(const ScriptCommand& c) { return c.ControlId; }

// Every number is read whole into 64 bits and checked against its command's
// limit, the same on every platform: where a `long` has 32 bits, `clock
// 2147483647` was refused and `clock 2147483648` wrapped below zero.
TEST(ScriptParser, NumbersAreReadUpToTheirLimits) {
  struct Good {
    const char* Line;
    int64_t (*Field)(const ScriptCommand&);
    int64_t Value;
  };
  const Good good[] = {
      {"1 clock 2147483647", SecondsOf, 2147483647LL},
      {"1 clock 2147483648", SecondsOf, 2147483648LL},
      {"1 clock 4294967296", SecondsOf, 4294967296LL},
      {"1 clock 9999999999", SecondsOf, 9999999999LL},
      {"858993459 paint", TickOf, 858993459},
      {"0000000007 paint", TickOf, 7},
      {"1 joymove 2 65535", StickXOf, 65535},
      {"1 menu 65535", IdOf, 65535},
      {"1 dialog click 65535", ControlOf, 65535},
      {"1 key 255", IdOf, 255},
  };
  for (const Good& c : good) {
    std::vector<ScriptCommand> commands;
    ScriptError error;
    ASSERT_TRUE(ParseScript(c.Line, &commands, &error)) << c.Line << ": " << error.Reason;
    ASSERT_EQ(commands.size(), 1u) << c.Line;
    EXPECT_EQ(c.Field(commands[0]), c.Value) << c.Line;
  }

  const char* const bad[] = {
      "1 clock 10000000000",
      "1 clock 9223372036854775807",
      "1 clock 9223372036854775808",
      "1 clock 99999999999999999999",
      "858993460 paint",
      "2147483648 paint",
      "18446744073709551617 paint",
      "1 joymove 1 65536",
      "1 joymove 3 1",
      "1 dialog check 65536",
      "1 activate 2",
      "00000000007 paint",
      "1 clock +5",
  };
  for (const char* line : bad) {
    std::vector<ScriptCommand> commands;
    ScriptError error;
    EXPECT_FALSE(ParseScript(line, &commands, &error)) << line;
    EXPECT_EQ(host::FormatScriptError(error).rfind("script:1: bad number '", 0), 0u)
        << line << ": " << error.Reason;
  }
}

TEST(ScriptParser, MissingFileIsLineZero) {
  std::vector<ScriptCommand> commands;
  ScriptError error;
  EXPECT_FALSE(host::LoadScript("/nonexistent/script.txt", &commands, &error));
  EXPECT_EQ(host::FormatScriptError(error),
            "script:0: cannot read '/nonexistent/script.txt': No such file or directory");
}

}  // namespace
