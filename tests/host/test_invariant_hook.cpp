// The scripted runner's invariant hook: called once after every tick with
// --check-invariants (never without it), and the first failure ends the run
// with its text on stderr and exit status 3.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "fixtures/temp_file.h"
#include "host/backend.h"
#include "host/headless/backend_headless.h"
#include "host/window.h"

namespace {

std::vector<DWORD> gCheckedAt;  // the clock at each call
DWORD gBreakAt = 0;             // the clock from which the check fails

const char* FakeCheck() {
  gCheckedAt.push_back(timeGetTime());
  return timeGetTime() >= gBreakAt ? "Aliens.CurFrame 7" : nullptr;
}

class InvariantHook : public ::testing::Test {
 protected:
  void Start(bool check, long ticks) {
    scriptPath_ = TempFileName("invariant_hook_script.txt");
    std::ofstream(scriptPath_) << "2 paint\n";
    HostOptions options;
    options.Headless = true;
    options.ScriptFile = scriptPath_;
    options.Ticks = ticks;
    options.CheckInvariants = check;
    auto backend = host::MakeHeadlessBackend(options);
    ASSERT_NE(backend, nullptr);
    host::SetActiveBackend(std::move(backend));
    HostSetInvariantCheck(FakeCheck);
    gCheckedAt.clear();
  }
  void TearDown() override {
    HostSetInvariantCheck(nullptr);
    host::SetActiveBackend(nullptr);
    std::remove(scriptPath_.c_str());
  }
  // Runs the loop's idle steps as the frame loop would, without dispatching;
  // returns the number of ticks run before the quit.
  int RunToQuit(int most) {
    for (int ticks = 0; ticks <= most; ++ticks) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message == WM_QUIT) return ticks;
      HostIdleUntil(timeGetTime() + 5);  // the tick has run
    }
    return -1;
  }

  std::string scriptPath_;
};

TEST_F(InvariantHook, CheckedAfterEveryTickUntilTheFirstFailure) {
  gBreakAt = 15;  // fails after tick 3
  Start(true, 10);
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunToQuit(20), 3);
  EXPECT_EQ(gCheckedAt, (std::vector<DWORD>{5, 10, 15}));
  EXPECT_EQ(host::ActiveBackend().Finish(0), 3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "invariant broken after tick 3: Aliens.CurFrame 7\n");
}

TEST_F(InvariantHook, LastTickIsCheckedToo) {
  gBreakAt = 20;
  Start(true, 4);
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunToQuit(20), 4);
  EXPECT_EQ(host::ActiveBackend().Finish(0), 3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "invariant broken after tick 4: Aliens.CurFrame 7\n");
}

TEST_F(InvariantHook, NotCalledWithoutTheOption) {
  gBreakAt = 0;
  Start(false, 5);
  EXPECT_EQ(RunToQuit(20), 5);
  EXPECT_TRUE(gCheckedAt.empty());
  EXPECT_EQ(host::ActiveBackend().Finish(0), 0);
}

}  // namespace
