// The fixture every window test starts from: an X display it can reach (a
// failure where the run promised one, a skip where it did not) and a temporary
// folder of its own, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window_run {

// What promised these tests a display: "ZORVITES_REQUIRE_DISPLAY=1", which
// scripts/xvfb-wrap and the test runner set beside their private X server, or
// "CI=true"; "" when nothing did and a developer runs them by hand.
std::string DisplayPromisedBy();

// Why the X display named by DISPLAY cannot be used; "" when it accepts a
// connection.
std::string DisplayProblem();

class WindowFixture : public ::testing::Test {
 protected:
  // Without a reachable display the test fails where one was promised and is
  // skipped otherwise; with one, the folder is made. A subclass's SetUp calls
  // this first and returns at once if IsSkipped() or HasFatalFailure().
  void SetUp() override;
  void TearDown() override;

  // Skips the test for what a developer's own machine may lack, but fails it
  // where the run promised a display, since there the whole setup was promised.
  static void SkipOrFail(const std::string& why);

  // The program with the build's data, its settings in `configDir` (the test's
  // folder when empty), no MIDI and scale 1, then the `extra` options.
  std::vector<std::string> Command(const std::vector<std::string>& extra = {},
                                   const std::string& configDir = "") const;

  std::string dir_;  // the test's own folder
};

}  // namespace window_run
