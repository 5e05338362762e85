// The common core of modal dialogs: what the procedure receives, the close-box
// rule, Enter and Escape, radio groups, control texts and lists, nesting.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/temp_file.h"
#include "fixtures/test_backend.h"
#include "host/dialog.h"
#include "host/headless/backend_headless.h"
#include "host/resource.h"
#include "host/window.h"

namespace {

const CONTROL_TEMPLATE kControls[] = {
    {CTL_DEFPUSHBUTTON, 10, 0, 0, 50, 14, "Go", CS_TABSTOP, 0},
    {CTL_PUSHBUTTON, IDOK, 0, 20, 50, 14, "OK", CS_TABSTOP, 0},
    {CTL_GROUPBOX, 101, 0, 40, 90, 60, "Control", CS_GROUP, 0},
    {CTL_AUTORADIOBUTTON, 102, 5, 50, 60, 12, "Joy Stick 1", 0, 0},
    {CTL_AUTORADIOBUTTON, 103, 5, 62, 60, 12, "Joy Stick 2", 0, 0},
    {CTL_PUSHBUTTON, 104, 0, 80, 90, 14, "Change...", CS_GROUP, 0},
    {CTL_AUTORADIOBUTTON, 105, 5, 95, 60, 12, "Other group", 0, 0},
    {CTL_EDITTEXT, 109, 0, 110, 120, 13, "", CS_BORDER | CS_NOHSCROLL, 0},
    {CTL_LISTBOX, 107, 0, 130, 60, 50, "", CS_NOSORT | CS_NOSELECT, 0},
    {CTL_LISTBOX, 108, 60, 130, 60, 50, "", 0, 0},
    {CTL_LTEXT, 110, 0, 190, 60, 8, "Score:", CS_DISABLED, 0},
};

// The same dialog without a default button, so Enter falls back to IDOK.
const CONTROL_TEMPLATE kPlainControls[] = {
    {CTL_PUSHBUTTON, IDOK, 0, 0, 50, 14, "OK", 0, 0},
};

const DIALOG_TEMPLATE kDialogs[] = {
    {50, "Test", 0, 0, 200, 200, 8, "MS Sans Serif", DS_CLOSEBOX, kControls,
     static_cast<int>(sizeof kControls / sizeof kControls[0])},
    {51, "Plain", 0, 0, 100, 40, 8, "MS Sans Serif", DS_CLOSEBOX, kPlainControls, 1},
};

const RESOURCE_TABLE kResources = {nullptr, 0, kDialogs, 2, nullptr, 0};

// What the procedure saw, and how it behaves.
struct Log {
  std::vector<std::string> Messages;
  LPARAM InitParam = 0;
  bool EndOnClose = true;     // WM_CLOSE ends with 1; otherwise it is left alone
  bool IgnoreCancel = false;  // IDCANCEL leaves the dialog open
  std::string TextAtDestroy;  // control 109 read during WM_DESTROY
  bool OpenNestedOnDestroy = false;
  bool FocusOnNested = false;
  HWND ParentOfNested = nullptr;
};
Log gLog;

int NestedProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    gLog.FocusOnNested = GetFocus() == dialog;
    gLog.ParentOfNested = GetParent(dialog);
  }
  if (message == WM_COMMAND && wParam == IDOK) EndDialog(dialog, 4);
  return 0;
}

int TestProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      gLog.Messages.push_back("init");
      gLog.InitParam = lParam;
      break;
    case WM_COMMAND:
      gLog.Messages.push_back("command " + std::to_string(wParam));
      if (wParam == 10) EndDialog(dialog, 7);
      if (wParam == IDOK) EndDialog(dialog, 1);
      if (wParam == IDCANCEL && !gLog.IgnoreCancel) EndDialog(dialog, 2);
      break;
    case WM_CLOSE:
      gLog.Messages.push_back("close");
      if (gLog.EndOnClose) EndDialog(dialog, 1);
      break;
    case WM_DESTROY: {
      gLog.Messages.push_back("destroy");
      char text[64];
      GetDlgItemTextA(dialog, 109, text, sizeof text);
      gLog.TextAtDestroy = text;
      if (gLog.OpenNestedOnDestroy) {
        DialogBoxParamA(InstanceFromResources(&kResources), MAKEINTRESOURCE(51), GetParent(dialog),
                        NestedProc, 0);
      }
      break;
    }
    default:
      break;
  }
  return 0;
}

class DialogCore : public ::testing::Test {
 protected:
  void SetUp() override { gLog = Log(); }

  intptr_t Open(int id, std::function<void(host::DialogRun&)> player, HWND owner = nullptr) {
    backend_->Player = std::move(player);
    return DialogBoxParamA(InstanceFromResources(&kResources), MAKEINTRESOURCE(id), owner, TestProc,
                           42);
  }

  testing_host::InstalledBackend backend_;
};

TEST_F(DialogCore, InitClickAndDestroyInOrder) {
  intptr_t result = Open(50, [](host::DialogRun& d) { d.Click(10); });
  EXPECT_EQ(result, 7);
  EXPECT_EQ(gLog.InitParam, 42);
  EXPECT_EQ(gLog.Messages, (std::vector<std::string>{"init", "command 10", "destroy"}));
  EXPECT_EQ(backend_->Events, (std::vector<std::string>{"dialog 50 open", "dialog 50 end 7"}));
}

TEST_F(DialogCore, MissingTemplateGivesMinusOne) {
  EXPECT_EQ(Open(99, nullptr), -1);
  EXPECT_TRUE(gLog.Messages.empty());
  EXPECT_TRUE(backend_->Events.empty());
}

TEST_F(DialogCore, CloseBoxLeftAloneBecomesCancel) {
  EXPECT_EQ(Open(50, [](host::DialogRun& d) { d.Close(); }), 1);
  EXPECT_EQ(gLog.Messages, (std::vector<std::string>{"init", "close", "destroy"}));

  gLog = Log();
  gLog.EndOnClose = false;
  EXPECT_EQ(Open(50, [](host::DialogRun& d) { d.Close(); }), 2);
  EXPECT_EQ(gLog.Messages, (std::vector<std::string>{"init", "close", "command 2", "destroy"}));
}

TEST_F(DialogCore, EnterPressesTheDefaultButtonAndEscapeCancels) {
  EXPECT_EQ(Open(50, [](host::DialogRun& d) { d.PressEnter(); }), 7);
  EXPECT_EQ(Open(51, [](host::DialogRun& d) { d.PressEnter(); }), 1);
  gLog = Log();
  EXPECT_EQ(Open(51, [](host::DialogRun& d) { d.PressEscape(); }), 2);
  EXPECT_EQ(gLog.Messages, (std::vector<std::string>{"init", "command 2", "destroy"}));
}

// New High Score ignores IDCANCEL and ends on WM_CLOSE: Escape ends it as the
// close box does.
TEST_F(DialogCore, EscapeThatCancelLeavesOpenActsAsTheCloseBox) {
  gLog.IgnoreCancel = true;
  EXPECT_EQ(Open(51, [](host::DialogRun& d) { d.PressEscape(); }), 1);
  EXPECT_EQ(gLog.Messages, (std::vector<std::string>{"init", "command 2", "close", "destroy"}));
}

TEST_F(DialogCore, RadioButtonsClearOnlyTheirOwnGroup) {
  Open(50, [](host::DialogRun& d) {
    d.Check(105);
    d.Check(102);
    EXPECT_EQ(IsDlgButtonChecked(&d, 102), static_cast<UINT>(BST_CHECKED));
    d.Click(103);  // a click checks it first, then sends WM_COMMAND
    EXPECT_EQ(IsDlgButtonChecked(&d, 102), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(IsDlgButtonChecked(&d, 103), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(&d, 105), static_cast<UINT>(BST_CHECKED));
    CheckDlgButton(&d, 102, BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(&d, 103), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(SendDlgItemMessageA(&d, 102, BM_GETCHECK, 0, 0), BST_CHECKED);
    d.Click(IDOK);
  });
  EXPECT_EQ(gLog.Messages,
            (std::vector<std::string>{"init", "command 103", "command 1", "destroy"}));
}

TEST_F(DialogCore, DisabledControlIgnoresThePlayer) {
  Open(50, [](host::DialogRun& d) {
    EXPECT_EQ(EnableWindow(GetDlgItem(&d, 103), FALSE), FALSE);  // was enabled
    d.Click(103);
    d.Check(103);
    EXPECT_EQ(IsDlgButtonChecked(&d, 103), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_NE(EnableWindow(GetDlgItem(&d, 103), TRUE), FALSE);  // was disabled
    EXPECT_FALSE(d.Find(110)->Enabled);                         // disabled by its template
    d.Click(IDOK);
  });
  EXPECT_EQ(gLog.Messages, (std::vector<std::string>{"init", "command 1", "destroy"}));
}

TEST_F(DialogCore, ItemTextIsCutToTheBuffer) {
  Open(50, [](host::DialogRun& d) {
    d.SetText(109, "Annabelle");
    char text[8];
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(GetDlgItemTextA(&d, 109, text, 4), 3u);
    EXPECT_STREQ(text, "Ann");
    EXPECT_EQ(text[4], 'x');
    EXPECT_EQ(GetDlgItemTextA(&d, 109, text, 1), 0u);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(GetDlgItemTextA(&d, 999, text, 8), 0u);
    EXPECT_STREQ(text, "");
    SetDlgItemTextA(&d, 110, "High Score: 1250");
    EXPECT_EQ(d.Find(110)->Text, "High Score: 1250");
    d.SetText(110, "typed");  // not an edit field
    EXPECT_EQ(d.Find(110)->Text, "High Score: 1250");
    d.Close();
  });
  EXPECT_EQ(gLog.TextAtDestroy, "Annabelle");
}

TEST_F(DialogCore, ListBoxesAddInOrderOrSorted) {
  Open(50, [](host::DialogRun& d) {
    for (const char* name : {"Cy", "ann", "Bo"}) {
      SendDlgItemMessageA(&d, 107, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
      SendMessageA(GetDlgItem(&d, 108), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    EXPECT_EQ(d.Find(107)->Items, (std::vector<std::string>{"Cy", "ann", "Bo"}));
    EXPECT_EQ(d.Find(108)->Items, (std::vector<std::string>{"ann", "Bo", "Cy"}));
    d.Click(IDOK);
  });
}

TEST_F(DialogCore, DialogOpenedFromDestroyNests) {
  int owner = 0;
  gLog.OpenNestedOnDestroy = true;
  backend_->Player = [](host::DialogRun& d) {
    if (d.Template->Id == 50) d.SetText(109, "Ann");
    d.Click(IDOK);
  };
  EXPECT_EQ(
      DialogBoxParamA(InstanceFromResources(&kResources), MAKEINTRESOURCE(50), &owner, TestProc, 0),
      1);
  EXPECT_EQ(gLog.TextAtDestroy, "Ann");
  EXPECT_EQ(gLog.ParentOfNested, &owner);
  EXPECT_TRUE(gLog.FocusOnNested);
  EXPECT_EQ(backend_->Events, (std::vector<std::string>{"dialog 50 open", "dialog 51 open",
                                                        "dialog 51 end 4", "dialog 50 end 1"}));
  EXPECT_EQ(GetFocus(), nullptr);  // no dialog and no main window left
}

// What a procedure does about the focus in WM_INITDIALOG, and where it is then.
struct FocusCase {
  const char* Name;
  int Template;
  int SetFocusTo;  // a control id for SetFocus, 0: none
  int Returns;     // what WM_INITDIALOG returns
  int Expected;    // the control id with the focus, 0: the dialog itself
};

FocusCase gFocusCase;
HWND gFocusOffered = nullptr;

int FocusProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_INITDIALOG) return 0;
  gFocusOffered = reinterpret_cast<HWND>(wParam);
  if (gFocusCase.SetFocusTo) SetFocus(GetDlgItem(dialog, gFocusCase.SetFocusTo));
  return gFocusCase.Returns;
}

TEST_F(DialogCore, FocusGoesToTheFirstTabStopUnlessTheProcedurePlacesIt) {
  const FocusCase cases[] = {
      {"returns 0, places nothing", 50, 0, 0, 10},
      {"returns TRUE", 50, 0, 1, 10},
      {"places it on the edit field", 50, 109, 0, 109},
      {"places it but returns TRUE", 50, 109, 1, 10},
      {"no tab stop at all", 51, 0, 0, 0},
  };
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.Name);
    gFocusCase = c;
    HWND focus = nullptr, offered = nullptr, expected = nullptr;
    backend_->Player = [&](host::DialogRun& d) {
      focus = GetFocus();
      expected = c.Expected ? GetDlgItem(&d, c.Expected) : &d;
      offered = c.Template == 50 ? GetDlgItem(&d, 10) : nullptr;
    };
    DialogBoxParamA(InstanceFromResources(&kResources), MAKEINTRESOURCE(c.Template), nullptr,
                    FocusProc, 0);
    EXPECT_EQ(focus, expected);
    EXPECT_EQ(gFocusOffered, offered) << "wParam of WM_INITDIALOG: the first tab stop";
  }
}

TEST_F(DialogCore, DialogThatNeverEndsIsEndedWithZero) {
  gLog.EndOnClose = false;
  gLog.IgnoreCancel = true;
  EXPECT_EQ(Open(50, nullptr), 0);
}

// Scripted runs queue dialog actions for the next dialogs: each dialog takes
// them in order until it ends; one left without actions gets the close box and
// is then ended with 0.
TEST(DialogHeadless, QueuedActionsDriveTheNextDialogs) {
  gLog = Log();
  std::string script = TempFileName("dialog_actions.txt");
  FILE* file = std::fopen(script.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs(
      "1 dialog set 109 Ann Lee # kept\n1 dialog check 103\n1 dialog click 10\n"
      "1 dialog close\n",
      file);
  std::fclose(file);
  HostOptions options;
  options.Headless = true;
  options.ScriptFile = script;
  host::SetActiveBackend(host::MakeHeadlessBackend(options));
  host::ActiveBackend().PumpInput();  // tick 1: its actions are queued

  static UINT checked;
  checked = BST_UNCHECKED;
  DLGPROC readBack = [](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) checked = IsDlgButtonChecked(dialog, 103);
    return TestProc(dialog, message, wParam, lParam);
  };
  HINSTANCE instance = InstanceFromResources(&kResources);

  EXPECT_EQ(DialogBoxParamA(instance, MAKEINTRESOURCE(50), nullptr, readBack, 0), 7);
  EXPECT_EQ(gLog.TextAtDestroy, "Ann Lee # kept");
  EXPECT_EQ(checked, static_cast<UINT>(BST_CHECKED));

  // The next dialog takes the close left in the queue.
  gLog = Log();
  EXPECT_EQ(DialogBoxParamA(instance, MAKEINTRESOURCE(50), nullptr, TestProc, 0), 1);
  EXPECT_EQ(gLog.Messages, (std::vector<std::string>{"init", "close", "destroy"}));

  // Nothing queued: the close box, the cancel it turns into, then the end with 0.
  gLog = Log();
  gLog.EndOnClose = false;
  gLog.IgnoreCancel = true;
  EXPECT_EQ(DialogBoxParamA(instance, MAKEINTRESOURCE(50), nullptr, TestProc, 0), 0);
  EXPECT_EQ(gLog.Messages, (std::vector<std::string>{"init", "close", "command 2", "destroy"}));
  host::SetActiveBackend(nullptr);
  std::remove(script.c_str());
}

}  // namespace
