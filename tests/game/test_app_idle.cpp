// The idle step of the frame loop on a clock the test sets: a tick runs only
// when more than 4 ms have passed since the last one (more at a slower speed).
#include <gtest/gtest.h>

#include "app/Zorvites.h"
#include "fixtures/test_backend.h"
#include "host/comforts/game_speed.h"

namespace {

class AppIdleClock : public ::testing::Test {
 protected:
  void SetUp() override {
    SprDrv = new MEM_DC(500, 500);
    Game.Status = 2;  // title mode: a tick draws and presents the spinning ship
    Pause.Paused = false;
    OldTime = NewTime = 1000;
    YAngle = 0;
  }
  void TearDown() override {
    delete SprDrv;
    SprDrv = nullptr;
  }

  testing_host::InstalledBackend backend_;
};

TEST_F(AppIdleClock, TickWaitsUntilMoreThan4MsHavePassed) {
  for (DWORD now : {1000u, 1001u, 1004u}) {
    backend_->Now = now;
    EXPECT_EQ(AppIdle(nullptr), 0);
    EXPECT_EQ(backend_->Presents, 0) << now;
    EXPECT_EQ(OldTime, 1000) << now;
  }
  EXPECT_EQ(YAngle, 0.0f);

  backend_->Now = 1005;
  EXPECT_EQ(AppIdle(nullptr), 0);
  EXPECT_EQ(backend_->Presents, 1);
  EXPECT_EQ(OldTime, 1005);
  EXPECT_NEAR(YAngle, 0.02f, 1e-6);

  backend_->Now = 1009;  // 4 ms after the tick just run
  AppIdle(nullptr);
  EXPECT_EQ(backend_->Presents, 1);
  EXPECT_EQ(OldTime, 1005);
}

TEST_F(AppIdleClock, LateCallRunsOneTickOnly) {
  backend_->Now = 1100;
  AppIdle(nullptr);
  EXPECT_EQ(backend_->Presents, 1);
  EXPECT_EQ(OldTime, 1100);
  AppIdle(nullptr);
  EXPECT_EQ(backend_->Presents, 1);
}

// At the slowest speed a tick runs once more than 49 ms have passed.
TEST_F(AppIdleClock, TheChosenSpeedLengthensTheWait) {
  host::SetGameSpeed(20);
  for (DWORD now : {1005u, 1049u}) {
    backend_->Now = now;
    AppIdle(nullptr);
    EXPECT_EQ(backend_->Presents, 0) << now;
  }
  backend_->Now = 1050;
  AppIdle(nullptr);
  EXPECT_EQ(backend_->Presents, 1);
  EXPECT_EQ(OldTime, 1050);
  host::SetGameSpeed(host::kFastestSpeed);
}

}  // namespace
