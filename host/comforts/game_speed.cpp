// The game's speed: the interval rule, the setting in the section "Game" of
// the settings file, the command line laid over it and the F5/F6 ladder.
#include "host/comforts/game_speed.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "host/host.h"
#include "host/profile.h"
#include "host/settings/chosen.h"
#include "host/settings/profile_store.h"
#include "host/window.h"

namespace host {

const char* const kGameSection = "Game";

namespace {

const char* const kSpeedKey = "Speed";

// The F5/F6 steps, fastest first.
const int kLadder[] = {200, 150, 100, 75, 50, 35, 20};

int gSpeed = kFastestSpeed;  // until the start-up sets the run's

int Clamped(int speed) { return std::clamp(speed, kSlowestSpeed, kFastestSpeed); }

}  // namespace

int TickIntervalMs(int speed) {
  int clamped = Clamped(speed);
  return (1000 + clamped / 2) / clamped;
}

int ReadSpeedSetting() {
  char value[32];
  GetPrivateProfileStringA(kGameSection, kSpeedKey, "", value, sizeof value, kSettingsFile);
  if (value[0] == '\0') return kDefaultSpeed;
  char* end = nullptr;
  errno = 0;
  long long number = std::strtoll(value, &end, 10);
  if (*end != '\0') return kDefaultSpeed;
  // strtoll holds a number too large for 64 bits at its own limit: still beyond the range.
  if (errno == ERANGE || number > kFastestSpeed) return kFastestSpeed;
  return number < kSlowestSpeed ? kSlowestSpeed : int(number);
}

bool SaveSpeedSetting(int speed) {
  return WritePrivateProfileStringA(kGameSection, kSpeedKey, std::to_string(speed).c_str(),
                                    kSettingsFile) != FALSE;
}

int StartingSpeed(const HostOptions& options) {
  return Clamped(Chosen(options.Speed, [&options] {
    return options.Headless ? kScriptedSpeed : ReadSpeedSetting();
  }));
}

std::optional<int> SlowerSpeed(int speed) {
  for (int step : kLadder) {
    if (step < speed) return step;
  }
  return std::nullopt;
}

std::optional<int> FasterSpeed(int speed) {
  for (auto step = std::rbegin(kLadder); step != std::rend(kLadder); ++step) {
    if (*step > speed) return *step;
  }
  return std::nullopt;
}

std::string SpeedNote(int speed) {
  std::string note = "speed " + std::to_string(speed) + " ticks per second";
  if (speed >= kFastestSpeed) return note + " (the fastest)";
  if (speed <= kSlowestSpeed) return note + " (the slowest)";
  return note;
}

int GameSpeed() { return gSpeed; }

void SetGameSpeed(int speed) { gSpeed = Clamped(speed); }

}  // namespace host

int HostTickGap() { return host::TickIntervalMs(host::GameSpeed()) - 1; }
