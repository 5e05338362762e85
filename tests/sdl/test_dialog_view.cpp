// The real window's dialogs without a window: dialog units in pixels, the
// keyboard focus and its Tab order, Enter, Space and the arrows, and the
// player's actions reaching the dialog's procedure in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/resource.h"
#include "fixtures/test_backend.h"
#include "host/dialog.h"
#include "host/sdl/dialog_view.h"
#include "host/sdl/held_keys.h"
#include "host/sdl/pad_name.h"
#include "host/sdl/ui_scale.h"
#include "host/window.h"

namespace {

using host::sdl::DialogInput;
using host::sdl::DialogKey;
using host::sdl::DialogView;

TEST(DialogUnits, FollowTheFontsBaseUnits) {
  // The classic 8-point dialog font: base units 6 and 13.
  host::sdl::DialogUnits classic{6, 13};
  EXPECT_EQ(classic.X(4), 6);
  EXPECT_EQ(classic.X(240), 360);
  EXPECT_EQ(classic.Y(8), 13);
  EXPECT_EQ(classic.Y(127), 206);  // 206.375
  EXPECT_EQ(classic.X(0), 0);
  EXPECT_EQ(classic.Y(1), 2);  // 1.625 rounds to the nearest pixel
  // The average width of 52 letters, rounded as base units are.
  EXPECT_EQ(host::sdl::AverageCharWidth(52 * 6.0), 6);
  EXPECT_EQ(host::sdl::AverageCharWidth(52 * 6.5), 7);  // halves round up
  EXPECT_EQ(host::sdl::AverageCharWidth(52 * 6.4), 6);
  EXPECT_EQ(host::sdl::AverageCharWidth(0.0), 1);
}

// The menu bar and dialogs at the scale of the window's current size, for a
// 500 × 500 view under a bar 20 points high at scale 1.
TEST(UiScale, FollowsTheWindowsSize) {
  struct Case {
    int Width, Height;
    float Scale;
  };
  const Case cases[] = {
      {500, 520, 1.0f},    {1000, 1040, 2.0f},
      {1500, 1560, 3.0f},  {999, 1040, 1.9375f},   // a point short of 2: the step below
      {300, 330, 0.5625f}, {1280, 1024, 1.9375f},  // the narrower of the two ratios
      {120, 80, 0.25f},    {20000, 20800, 16.0f},  // held within its limits
      {0, 0, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::sdl::UiScaleFor(c.Width, c.Height, 500, 500, 20), c.Scale)
        << c.Width << " x " << c.Height;
  }
}

// A dialog of the program's own templates, built the way the core builds it.
class DialogViewTest : public ::testing::Test {
 protected:
  // Opens template `id`; `player` runs while it is open.
  void Open(int id, const std::function<void(host::DialogRun&)>& player) {
    backend_->Player = player;
    DialogBoxParamA(InstanceFromResources(&AppResources), MAKEINTRESOURCE(id), nullptr, Proc, 0);
  }

  static int Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND) Commands().push_back(int(wParam));
    if (message == WM_COMMAND && wParam == IDOK) EndDialog(dialog, 1);
    if (message == WM_INITDIALOG) SetDlgItemTextA(dialog, IDC_SCORE_LINE, "High Score: 7");
    return 0;
  }
  static std::vector<int>& Commands() {
    static std::vector<int> commands;
    return commands;
  }
  void SetUp() override { Commands().clear(); }

  testing_host::InstalledBackend backend_;
};

int FocusId(const DialogView& view) {
  return view.Focus < 0 ? -999 : view.Controls[size_t(view.Focus)].Template->Id;
}

TEST_F(DialogViewTest, TabGoesRoundTheTabStopsInTemplateOrder) {
  Open(IDD_SETTINGS, [](host::DialogRun& run) {
    DialogView view;
    view.Publish(run);
    EXPECT_EQ(FocusId(view), IDOK) << "the first tab stop has the focus at first";
    std::vector<int> order;
    for (int i = 0; i < 7; ++i) {
      view.PressKey(DialogKey::Tab);
      order.push_back(FocusId(view));
    }
    // The group box is no stop; Tab goes round.
    EXPECT_EQ(order, (std::vector<int>{IDCANCEL, IDC_SET_JOY1, IDC_SET_JOY2, IDC_SET_RESOLUTION,
                                       IDC_SET_CONFIGURE, IDOK, IDCANCEL}));
    view.PressKey(DialogKey::BackTab);
    view.PressKey(DialogKey::BackTab);
    EXPECT_EQ(FocusId(view), IDC_SET_CONFIGURE);

    // Disabled controls are passed over, and lose the focus when they are disabled.
    view.PressKey(DialogKey::BackTab);
    view.PressKey(DialogKey::BackTab);
    EXPECT_EQ(FocusId(view), IDC_SET_JOY2);
    EnableWindow(GetDlgItem(&run, IDC_SET_JOY1), FALSE);
    EnableWindow(GetDlgItem(&run, IDC_SET_JOY2), FALSE);
    view.Publish(run);
    EXPECT_EQ(FocusId(view), IDC_SET_RESOLUTION);
    view.PressKey(DialogKey::BackTab);
    EXPECT_EQ(FocusId(view), IDCANCEL);
    EXPECT_TRUE(view.Inputs.empty()) << "moving the focus sends nothing";
    run.Click(IDOK);
  });
}

TEST_F(DialogViewTest, EnterSpaceAndArrowsActOnTheFocusedControl) {
  Open(IDD_SETTINGS, [](host::DialogRun& run) {
    DialogView view;
    view.Publish(run);
    view.PressKey(DialogKey::Tab);    // Cancel
    view.PressKey(DialogKey::Enter);  // a focused push button takes Enter
    view.PressKey(DialogKey::Tab);    // Joy Stick 1
    view.PressKey(DialogKey::Space);  // turns it on
    view.PressKey(DialogKey::Down);   // moves to Joy Stick 2 and turns it on
    view.PressKey(DialogKey::Down);   // round the group: back to Joy Stick 1
    view.PressKey(DialogKey::Enter);  // not on a push button: the default button
    view.PressKey(DialogKey::Escape);
    host::sdl::ApplyDialogInputs(run, view.TakeInputs());
    EXPECT_TRUE(view.Inputs.empty());
  });
  EXPECT_EQ(Commands(),
            (std::vector<int>{IDCANCEL, IDC_SET_JOY1, IDC_SET_JOY2, IDC_SET_JOY1, IDOK}))
      << "inputs after the dialog has ended are dropped";
}

TEST_F(DialogViewTest, RadioArrowsSkipDisabledButtonsAndStayInTheirGroup) {
  Open(IDD_SETTINGS, [](host::DialogRun& run) {
    EnableWindow(GetDlgItem(&run, IDC_SET_JOY2), FALSE);
    DialogView view;
    view.Publish(run);
    view.PressKey(DialogKey::Tab);
    view.PressKey(DialogKey::Tab);
    ASSERT_EQ(FocusId(view), IDC_SET_JOY1);
    view.PressKey(DialogKey::Right);
    EXPECT_EQ(FocusId(view), IDC_SET_JOY1) << "the only enabled radio button of its group";
    EXPECT_TRUE(view.Inputs.empty());
    run.Click(IDOK);
  });
}

TEST_F(DialogViewTest, TypedTextReachesTheFieldAndOutlivesARefresh) {
  Open(IDD_NEWHIGH, [](host::DialogRun& run) {
    DialogView view;
    view.Publish(run);
    EXPECT_EQ(view.Controls[3].Text, "High Score: 7") << "as the procedure set it";
    int edit = 1;
    ASSERT_TRUE(view.IsEdit(edit));
    view.PressKey(DialogKey::Tab);
    EXPECT_EQ(view.Focus, edit);
    EXPECT_TRUE(view.FocusMoved);
    view.Typed(edit, "An");
    view.Typed(edit, "Ann");  // one input, the latest text
    ASSERT_EQ(view.Inputs.size(), 1u);
    view.Publish(run);  // the dialog has not seen it yet: the typing stays
    EXPECT_EQ(view.Controls[size_t(edit)].Text, "Ann");
    view.PressKey(DialogKey::Space);  // in a field Space is text, not a press
    EXPECT_EQ(view.Inputs.size(), 1u);
    host::sdl::ApplyDialogInputs(run, view.TakeInputs());
    char name[16];
    GetDlgItemTextA(&run, IDC_NAME_EDIT, name, sizeof name);
    EXPECT_STREQ(name, "Ann");
    view.Typed(3, "not a field");
    EXPECT_TRUE(view.Inputs.empty());
    view.Clicked(0);
    EXPECT_EQ(view.Focus, 0) << "a click takes the focus";
    host::sdl::ApplyDialogInputs(run, view.TakeInputs());
  });
  EXPECT_EQ(Commands(), (std::vector<int>{IDOK}));
}

TEST_F(DialogViewTest, FocusPlacedByTheDialogIsShownAndThePlayersMovesReachIt) {
  Open(IDD_NEWHIGH, [](host::DialogRun& run) {
    DialogView view;
    view.Publish(run);
    EXPECT_EQ(FocusId(view), IDOK) << "nothing placed it: the first tab stop";
    SetFocus(GetDlgItem(&run, IDC_NAME_EDIT));  // as a procedure may, at any time
    view.FocusMoved = false;
    view.Publish(run);
    EXPECT_EQ(FocusId(view), IDC_NAME_EDIT);
    EXPECT_TRUE(view.FocusMoved) << "the caret follows";
    view.PressKey(DialogKey::Tab);
    view.Publish(run);
    EXPECT_EQ(FocusId(view), IDOK) << "the player's move stays over a refresh";
    view.ReportFocus(run);
    EXPECT_EQ(GetFocus(), GetDlgItem(&run, IDOK));
    run.Click(IDOK);
  });
}

// A key held since the dialog opened: repeats, their text and the release are
// not the dialog's; once let go the key is ordinary again.
// Each case starts from a text with the caret at a place and presses a list
// of buttons: u/d cycle, l/r move, x takes out.
TEST(PadName, CyclesMovesAndErasesLetters) {
  struct Case {
    const char* What;
    const char* Text;
    int Caret;
    const char* Presses;
    const char* Wanted;
    int WantedCaret;
  };
  const Case cases[] = {
      {"up at the free place adds the row's first", "", 0, "u", "A", 0},
      {"down there adds its last", "", 0, "d", "-", 0},
      {"up and down step through the row", "A", 0, "uuud", "C", 0},
      {"round the row's ends", "A", 0, "dd", ".", 0},
      {"-", "-", 0, "u", "A", 0},
      {"right to the free place, then a letter", "P", 0, "ru", "PA", 1},
      {"no further than the free place", "AB", 0, "rrrr", "AB", 2},
      {"left stops at the first letter", "AB", 2, "lll", "AB", 0},
      {"a letter not in the row becomes its first", "a_b", 1, "u", "aAb", 1},
      {"taken out at the caret", "ABC", 1, "x", "AC", 1},
      {"at the free place the last one", "ABC", 3, "x", "AB", 2},
      {"nothing to take out", "", 0, "x", "", 0},
      {"a character of two bytes is stepped over", "\xC3\xA9t\xC3\xA9", 0, "rr",
       "\xC3\xA9t\xC3\xA9", 3},
      {"and replaced whole", "\xC3\xA9t", 0, "u", "At", 0},
      {"and taken out whole", "t\xC3\xA9", 3, "x", "t", 1},
      {"and left from the free place", "t\xC3\xA9", 3, "lu", "tA", 1},
      {"the longest name takes no more", "ABCDEFGHIJKLMNOP", 15, "ru", "ABCDEFGHIJKLMNOQ", 15},
  };
  for (const Case& c : cases) {
    host::sdl::PadName name{c.Text, c.Caret};
    for (const char* p = c.Presses; *p; ++p) {
      if (*p == 'u') name.Cycle(1);
      if (*p == 'd') name.Cycle(-1);
      if (*p == 'l') name.Move(-1);
      if (*p == 'r') name.Move(1);
      if (*p == 'x') name.Erase();
    }
    EXPECT_EQ(name.Text, c.Wanted) << c.What;
    EXPECT_EQ(name.Caret, c.WantedCaret) << c.What;
  }
}

// The pad in New High Score: the d-pad makes the name in the field, south is
// Enter, and the keyboard's typing is what the pad goes on from.
TEST_F(DialogViewTest, PadEntersANameAndSouthIsEnter) {
  using host::sdl::PadButton;
  Open(IDD_NEWHIGH, [](host::DialogRun& run) {
    DialogView view;
    view.Publish(run);
    view.PressKey(DialogKey::Tab);  // this procedure leaves the focus on OK
    ASSERT_EQ(FocusId(view), IDC_NAME_EDIT);
    EXPECT_EQ(view.PadCaret, -1) << "the keyboard's caret first";
    for (PadButton b : {PadButton::Up, PadButton::Up, PadButton::Right, PadButton::Down,
                        PadButton::West, PadButton::Up, PadButton::Start, PadButton::Back}) {
      view.PressPad(b);
    }
    EXPECT_EQ(view.Controls[1].Text, "BA");
    EXPECT_EQ(view.PadCaret, 1);
    view.Typed(1, "Ann");  // the keyboard, then the pad again from the end
    view.PadCaret = -1;
    view.PressPad(PadButton::Up);
    EXPECT_EQ(view.Controls[1].Text, "AnnA");
    view.PressPad(PadButton::South);
    host::sdl::ApplyDialogInputs(run, view.TakeInputs());
    char name[16];
    GetDlgItemTextA(&run, IDC_NAME_EDIT, name, sizeof name);
    EXPECT_STREQ(name, "AnnA");
  });
  EXPECT_EQ(Commands(), (std::vector<int>{IDOK})) << "south pressed OK, the default button";
}

// Elsewhere the d-pad moves the focus in Tab order, left and right pick in a
// radio group, south presses the focused button and east is Escape.
TEST_F(DialogViewTest, PadMovesTheFocusAndPressesButtons) {
  using host::sdl::PadButton;
  Open(IDD_SETTINGS, [](host::DialogRun& run) {
    DialogView view;
    view.Publish(run);
    view.PressPad(PadButton::Down);
    EXPECT_EQ(FocusId(view), IDCANCEL);
    view.PressPad(PadButton::Right);
    EXPECT_EQ(FocusId(view), IDC_SET_JOY1);
    view.PressPad(PadButton::Right);  // within the group: turns Joy Stick 2 on
    EXPECT_EQ(FocusId(view), IDC_SET_JOY2);
    view.PressPad(PadButton::Up);
    EXPECT_EQ(FocusId(view), IDC_SET_JOY1);
    view.PressPad(PadButton::South);
    view.PressPad(PadButton::Up);
    view.PressPad(PadButton::South);  // Cancel
    host::sdl::ApplyDialogInputs(run, view.TakeInputs());
  });
  EXPECT_EQ(Commands(), (std::vector<int>{IDC_SET_JOY2, IDC_SET_JOY1, IDCANCEL}));
  Commands().clear();
  Open(IDD_SETTINGS, [](host::DialogRun& run) {
    DialogView view;
    view.Publish(run);
    view.PressPad(PadButton::East);
    host::sdl::ApplyDialogInputs(run, view.TakeInputs());
  });
  // Escape's Cancel, and then, as this procedure leaves the dialog open, the
  // close box's.
  EXPECT_EQ(Commands(), (std::vector<int>{IDCANCEL, IDCANCEL}));
}

TEST(HeldKeys, OnlyPressesBegunInTheDialogAct) {
  const int space = 44, a = 4;
  host::sdl::HeldKeys held({space});
  EXPECT_FALSE(held.TakesPress(space)) << "a repeat of the held key";
  EXPECT_FALSE(held.TakesText()) << "the blank it would type";
  EXPECT_TRUE(held.TakesPress(a));
  EXPECT_TRUE(held.TakesText());
  EXPECT_FALSE(held.WasHeld(a));
  EXPECT_FALSE(held.TakesPress(space));
  EXPECT_TRUE(held.WasHeld(space)) << "its release";
  EXPECT_TRUE(held.TakesText());
  EXPECT_TRUE(held.TakesPress(space)) << "pressed anew";
  EXPECT_TRUE(held.TakesText());
  EXPECT_FALSE(held.WasHeld(space));
}

TEST_F(DialogViewTest, PicturesFindTheirBitmapAndCloseBoxIsAnInput) {
  Open(IDD_ABOUT, [](host::DialogRun& run) {
    DialogView view;
    view.Publish(run);
    const BITMAP_RESOURCE* banner = nullptr;
    for (const auto& control : view.Controls) {
      if (control.Template->Kind == CTL_BITMAP) banner = control.Bitmap;
    }
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Id, IDB_BANNER);
    EXPECT_EQ(FocusId(view), IDC_ABOUT_OK) << "the only tab stop";
    view.Inputs.push_back({DialogInput::CloseBox, 0, {}});
    host::sdl::ApplyDialogInputs(run, view.TakeInputs());
  });
  // The close box, left alone by the procedure, comes as Cancel.
  EXPECT_EQ(Commands(), (std::vector<int>{IDCANCEL}));
}

}  // namespace
