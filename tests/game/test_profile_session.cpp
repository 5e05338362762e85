// The stretches of the settings service: a stretch holds the settings lock
// from its first call to the next wait of the game's thread, where its changes
// are saved and the lock let go; a box or a dialog never waits with the lock
// held; a copy of the game that holds the lock too long is not waited for; and
// two copies saving at once never undo each other's saves.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <functional>

#include "app/Zorvites.h"
#include "app/highscores.h"
#include "app/resource.h"
#include "fixtures/settings_folder.h"
#include "host/dialog.h"
#include "host/messages.h"
#include "host/window.h"

namespace {

using testing_profile::ProfileTest;

struct Wait {
  const char* Name;
  std::function<void()> Run;
};

TEST_F(ProfileTest, EveryWaitSavesTheStretchAndLetsTheLockGo) {
  WinApp.hInstance = InstanceFromResources(&AppResources);
  const Wait waits[] = {
      {"PeekMessageA",
       [] {
         MSG msg;
         PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
       }},
      {"HostIdleUntil", [] { HostIdleUntil(0); }},
      {"MessageBoxA", [] { MessageBoxA(nullptr, "Hello", "Zorvites", MB_OK); }},
      {"DialogBoxParamA",
       [] {
         DialogBoxParamA(WinApp.hInstance, MAKEINTRESOURCE(IDD_HIGHSCORES), nullptr, ScoresDlgProc,
                         0);
       }},
  };
  Put("[S]\nk=0\n");
  bool lockFree = false;
  std::string seen;
  auto look = [&] {
    lockFree = LockIsFree();
    seen = Peek();
  };
  backend_->BoxReader = [&](const std::string&) { look(); };
  backend_->Player = [&](host::DialogRun&) { look(); };
  int value = 0;
  for (const Wait& wait : waits) {
    SCOPED_TRACE(wait.Name);
    std::string next = std::to_string(++value);
    ASSERT_TRUE(WritePrivateProfileStringA("S", "k", next.c_str(), "Zorvites.ini"));
    EXPECT_EQ(Read("S", "k"), next) << "a stretch reads its own changes";
    EXPECT_FALSE(LockIsFree()) << "the stretch holds the lock";
    EXPECT_EQ(Peek(), "[S]\nk=" + std::to_string(value - 1) + "\n") << "not saved yet";
    lockFree = false;
    seen.clear();
    wait.Run();
    EXPECT_TRUE(LockIsFree());
    EXPECT_EQ(Peek(), "[S]\nk=" + next + "\n");
    if (!seen.empty()) {  // looked at while the box or the dialog waited
      EXPECT_TRUE(lockFree);
      EXPECT_EQ(seen, "[S]\nk=" + next + "\n");
    }
  }
}

TEST_F(ProfileTest, ACopyHoldingTheLockTooLongIsNotWaitedFor) {
  Put("[S]\nk=1\n");
  int holder =
      open(host::ProfileLockPath(File().string()).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  host::SetProfileLockWait(50);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read("S", "k"), "1");
  ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "2", "Zorvites.ini"));
  host::EndProfileStretch();
  EXPECT_EQ(Read("S", "k"), "2");  // a second stretch takes the lock only if free, silently
  host::EndProfileStretch();
  std::string said = testing::internal::GetCapturedStderr();
  host::SetProfileLockWait(host::kProfileLockWaitMs);
  close(holder);
  Read("S", "k");  // free again: taken, and held by the stretch
  EXPECT_FALSE(LockIsFree());
  host::EndProfileStretch();
  EXPECT_EQ(said, "zorvites: the settings lock " + host::ProfileLockPath(File().string()) +
                      " was held by another copy of the game for more than 50 ms; going on "
                      "without it\n");
  EXPECT_EQ(Take(), "[S]\nk=2\n");
}

// A child that counts its own key up from 0, each step read and written in
// one stretch; it fails when it reads back less than it saved last, that is
// when another copy's save undid its own.
[[noreturn]] void CountUp(const char* key, int rounds, int startFd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  char go;
  if (read(startFd, &go, 1) != 1) _exit(2);
  for (int i = 1; i <= rounds; ++i) {
    char value[16];
    GetPrivateProfileStringA("Counts", key, "0", value, sizeof value, "Zorvites.ini");
    if (std::atoi(value) != i - 1) _exit(1);
    WritePrivateProfileStringA("Counts", key, std::to_string(i).c_str(), "Zorvites.ini");
    host::EndProfileStretch();
  }
  _exit(0);
}

TEST_F(ProfileTest, TwoCopiesSavingAtOnceNeverUndoEachOther) {
  constexpr int kRounds = 300;
  Put("; both count here\n");
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  const char* const keys[] = {"A", "B"};
  pid_t children[2];
  for (int i = 0; i < 2; ++i) {
    children[i] = fork();
    ASSERT_GE(children[i], 0);
    if (children[i] == 0) CountUp(keys[i], kRounds, start[0]);
  }
  ASSERT_EQ(write(start[1], "gg", 2), 2);  // both start together
  close(start[0]);
  close(start[1]);
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "a copy found its count undone (status " << status << ")";
  }
  EXPECT_EQ(Read("Counts", "A"), std::to_string(kRounds));
  EXPECT_EQ(Read("Counts", "B"), std::to_string(kRounds));
}

}  // namespace
