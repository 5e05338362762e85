// The game's own dialogs as the real window shows them: where the focus is when
// one opens, and what the player's keys do there.
#include <gtest/gtest.h>

#include <cstring>

#include "app/Zorvites.h"
#include "app/highscores.h"
#include "app/resource.h"
#include "fixtures/empty_high_scores.h"
#include "host/dialog.h"
#include "host/sdl/dialog_view.h"
#include "host/window.h"

namespace {

using HighScores = testing_profile::EmptyHighScores;

// In the real window: the name goes into the field at once and Enter there
// presses OK; the High Scores dialog after it opens with the focus on its OK.
TEST_F(HighScores, NewHighDialogOpensWithTheFocusInTheNameField) {
  Game.Score = 50;
  int newHighFocus = 0, scoresFocus = 0;
  backend_->Player = [&](host::DialogRun& run) {
    host::sdl::DialogView view;
    view.Publish(run);
    int& focus = run.Template->Id == IDD_NEWHIGH ? newHighFocus : scoresFocus;
    focus = view.Focus < 0 ? -1 : view.Controls[size_t(view.Focus)].Template->Id;
    if (view.IsEdit(view.Focus)) view.Typed(view.Focus, "Ann");
    view.PressKey(host::sdl::DialogKey::Enter);
    host::sdl::ApplyDialogInputs(run, view.TakeInputs());
  };
  EXPECT_EQ(
      DialogBoxParamA(WinApp.hInstance, MAKEINTRESOURCE(IDD_NEWHIGH), nullptr, NewHighDlgProc, 0),
      1);
  EXPECT_EQ(newHighFocus, IDC_NAME_EDIT);
  EXPECT_EQ(scoresFocus, IDOK);
  EXPECT_STREQ(Names[0], "Ann");
}

}  // namespace
