// The game's speed, the player's choice of ticks per second: the pace of the
// frame loop, kept as `Speed` in the section "Game" of the settings file, with
// --speed laid over it for one run and the F5/F6 ladder of the real window.
#pragma once

#include <optional>
#include <string>

struct HostOptions;

namespace host {

// The original ran as fast as the machine let it, at most 200 ticks per second:
// the fastest step, and the scripted runner's clock (5 ms a tick).
constexpr int kFastestSpeed = 200;
constexpr int kSlowestSpeed = 20;
// The window's speed until the player chooses one: a machine of the game's own
// time, on which a person can follow the shots.
constexpr int kDefaultSpeed = 50;
// A scripted run's speed without --speed, which every recording and golden game keeps.
constexpr int kScriptedSpeed = kFastestSpeed;

extern const char* const kGameSection;

// The whole milliseconds between two ticks at `speed` ticks per second:
// 1000 / speed rounded to the nearest (5 at 200, 7 at 150, 17 at 60, 50 at 20).
// A speed out of range counts as the nearest end of the range.
int TickIntervalMs(int speed);

// The section "Game" of the settings file: `Speed` as a whole number of ticks
// per second. A value beyond the range is held at its nearest end; a missing
// or unreadable one reads as kDefaultSpeed.
int ReadSpeedSetting();
// Writes `Speed`. False when the file could not be written (the player has
// been told).
bool SaveSpeedSetting(int speed);

// The speed a run starts at: --speed when given; else, in the real window,
// the settings file's (kDefaultSpeed when it holds none); else, in a scripted
// run, kScriptedSpeed. A scripted run never reads the file: its clock depends
// on its command line alone.
int StartingSpeed(const HostOptions& options);

// The steps of F5 and F6, from kFastestSpeed down to kSlowestSpeed. From a
// speed between two steps they go to the nearer step on their side; at the
// end of the ladder they give nothing.
std::optional<int> SlowerSpeed(int speed);
std::optional<int> FasterSpeed(int speed);

// What the window title says of the speed after F5 or F6.
std::string SpeedNote(int speed);

// The speed of this run; the frame loop follows it from its next idle step.
int GameSpeed();
void SetGameSpeed(int speed);

}  // namespace host
