// Start-up and shut-down of the host: the command line, the choice of backend
// (the real window or the scripted headless runner), the data and settings
// directories, and the hooks through which scripted runs report what happened.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/comforts/view_fit.h"
#include "host/types.h"

// What the command line asked for. An option not given is empty; one that the
// settings file also keeps then reads as the file says (host/settings/chosen.h): the
// command line's choice holds for one run and is never written to the file.
struct HostOptions {
  bool Headless = false;
  std::string ScriptFile;        // --script: the headless input script
  std::optional<int64_t> Ticks;  // --ticks: stop after this tick (empty: the last scripted tick)
  std::string StateOut;          // --state-out: the game's globals as JSON
  std::string EventsOut;         // --events-out: one line per effect
  std::string ScreenshotOut;     // --screenshot-out: the last presented frame as PNG
  std::string DataDir;           // --data-dir
  std::string ConfigDir;         // --config-dir
  bool NoMidi = false;           // --no-midi: no MIDI output device
  int Joysticks = 2;             // --joysticks: joysticks of the headless host
  int Scale = 0;  // --scale: the window's size as a multiple of 500 x 500 (0: automatic)
  std::optional<bool> Fullscreen;          // --fullscreen / --windowed
  std::optional<host::ViewFit> Fit;        // --fit aspect|stretch
  std::optional<bool> IntegerScale;        // --integer-scale / --no-integer-scale
  std::optional<host::ViewFilter> Filter;  // --filter sharp|nearest
  double RunSeconds = 0;         // --run-for: close the real window after this many seconds
  std::string StatsOut;          // --stats-out: tick rate and CPU share of a timed run
  bool CheckInvariants = false;  // --check-invariants: the invariant check after every tick
  std::string Record;            // --record: every input written as a script that replays the game
  std::optional<int> Speed;      // --speed: ticks per second, 20 to 200
};

// Parses the command line. Returns false when the program should end at once
// (--help, --version or a bad option) with *exitCode set.
bool HostParseCommandLine(int argc, char** argv, HostOptions* options, int* exitCode);

// Starts the backend the options name, finds and enters the data directory (a
// box tells the player when none holds the game's data) and settles the
// settings directory. Returns 0, or the exit status to end with (2 for a bad
// script or an output that cannot be made, with the reason already on stderr).
int HostStart(const HostOptions& options);

// Writes what a scripted run reports, shuts the backend down and returns the
// program's exit status.
int HostFinish(int exitCode);

namespace host {
class Backend;
}

// Makes the real window's backend with the run's outputs opened, or says why
// on stderr and returns null (HostStart then ends the run with 2). The host's
// common code links no window system: the program installs this before
// HostStart, and without it only headless runs start.
typedef std::unique_ptr<host::Backend> (*WINDOW_BACKEND_MAKER)(const HostOptions& options);
void HostSetWindowBackend(WINDOW_BACKEND_MAKER maker);

// Takes the game's state for --state-out one top-level member at a time: its
// name (letters and digits, written as given) and its value, already JSON.
class HostStateMembers {
 public:
  virtual void Add(const char* name, const std::string& value) = 0;

 protected:
  ~HostStateMembers() = default;
};

// The game's globals, handed over as members by the program for --state-out.
typedef void (*STATE_WRITER)(HostStateMembers& members);
void HostSetStateWriter(STATE_WRITER writer);

// The game's invariant check: null when its state is sound, else a short text
// naming what broke. With --check-invariants a scripted run calls it after every
// tick and ends with exit status 3 at the first failure.
typedef const char* (*INVARIANT_CHECK)();
void HostSetInvariantCheck(INVARIANT_CHECK check);

// What a player can see of the game's state: its mode (Game.Status: 0 play,
// 1 the formation has landed, 2 the title), the score, the lives left and
// whether a text panel is open, and the menu command a game controller's Start
// button stands for now (Game > New in the title and invasion modes, Game >
// Pause in play; 0: none). The window reads it once a frame to tell the player
// that a game has ended, and when Start is pressed; it only reads, and nothing
// of the game changes.
struct HostGameView {
  int Mode = 2;
  int Score = 0;
  int Lives = 0;
  bool Panel = false;
  UINT StartCommand = 0;
};

// The game's getter of that view, given by the program at start-up.
typedef HostGameView (*GAME_VIEW)();
void HostSetGameView(GAME_VIEW view);

// Records one effect (`sound Photon.Wav`, `mci play`, ...) for --events-out.
void HostRecordEvent(const char* kind, const std::string& details);

// Where the program reads its data and writes its settings.
const std::string& HostDataDir();
const std::string& HostConfigDir();

// Finds a data file by name: the name as given when it exists, else the first
// entry of its folder whose name matches without regard to case. Backslashes
// in `name` are taken as folder separators. Returns the path to open.
std::string HostResolveDataPath(const char* name);

// Data files refused in this run. A file is known by its path and by what the
// file system says of it (or that it is missing), so one that is changed or put
// back is read anew; one that is not is never read again, and its refusal is
// told once.
//
// Remembers that data file `name`, as it is now, was refused for `reason` (a
// nonzero code of the caller's own); the caller tells the player why.
void HostRefuseDataFile(const char* name, int reason);

// Whether data file `name` was refused before and is unchanged since, or is
// missing while start-up has told the player that the data folder lacks the
// game's files. Either way the player has been told, and the caller gives up
// without a word. *reason, when asked for, gets the code stored with the
// refusal (0 for a missing file start-up told of).
bool HostDataFileRefused(const char* name, int* reason = nullptr);
