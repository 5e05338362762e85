// Recorded games: the tick count the frame loop reports, and the
// script lines of the inputs, each with the tick a replay must dispatch it before.
#include "host/outputs/recorder.h"

#include <cstdio>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/mmsystem.h"
#include "host/outputs/output_file.h"
#include "host/platform/offer_file.h"
#include "host/window.h"

namespace host {
namespace {

struct Line {
  int64_t Tick;
  std::string Text;
};

struct Recorder {
  // The tick count, kept in every run.
  int64_t Ticks = 0;     // ticks run so far
  bool InTick = false;   // between a tick's start and the loop going idle
  int64_t LastSlot = 0;  // the latest tick an input or clock line belongs to
  // The recording, when one is written.
  bool Recording = false;
  std::vector<Line> Held;    // window messages during a tick, for the next one
  int64_t SecondsSlot = -1;  // the tick whose seconds are held
  int64_t Seconds = 0;       // the seconds the game sees in that tick
  int64_t Written = 0;       // the seconds of the last `clock` line
  int Paused = 0;
};

Recorder gRec;
OutputFile gFile;         // the recording's file (gRec is reset by assignment)
std::string gRecordPath;  // where gFile writes

// The tick a replay dispatches an input before: the coming one, or, for what a
// dialog opened by the running tick does, that tick.
int64_t NextTick() { return gRec.Ticks + 1; }
int64_t DialogTick() { return gRec.InTick ? gRec.Ticks : gRec.Ticks + 1; }

void Write(int64_t tick, const std::string& text) {
  if (tick > gRec.LastSlot) gRec.LastSlot = tick;
  if (!gRec.Recording) return;
  // Flushed at once: the file shows the game's input as it comes.
  gFile.Write(std::to_string(tick) + " " + text + "\n");
  gFile.Flush();
}

void WriteHeld() {
  for (const Line& line : gRec.Held) Write(line.Tick, line.Text);
  gRec.Held.clear();
}

const char* KeyName(WPARAM key) {
  switch (key) {
    case VK_LEFT:
      return "LEFT";
    case VK_RIGHT:
      return "RIGHT";
    case VK_UP:
      return "UP";
    case VK_DOWN:
      return "DOWN";
    case VK_SPACE:
      return "SPACE";
    case VK_CONTROL:
      return "CONTROL";
    default:
      return nullptr;
  }
}

// The script command of a window message; empty for one the game's procedure
// leaves to the default handling (sizes, button releases) or that no command
// can carry.
std::string Command(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP: {
      if (wParam > 255) return "";
      const char* name = KeyName(wParam);
      std::string key = name ? name : std::to_string(wParam);
      return (message == WM_KEYDOWN ? "key " : "keyup ") + key;
    }
    case WM_COMMAND:
      return wParam <= 0xFFFF ? "menu " + std::to_string(wParam) : "";
    case MM_JOY1MOVE:
    case MM_JOY2MOVE:
      return std::string("joymove ") + (message == MM_JOY1MOVE ? "1 " : "2 ") +
             std::to_string(LOWORD(lParam));
    case MM_JOY1BUTTONDOWN:
      return "joybutton 1";
    case MM_JOY2BUTTONDOWN:
      return "joybutton 2";
    case MM_MCINOTIFY:
      return wParam <= 0xFFFF ? "mcinotify " + std::to_string(wParam) : "";
    case WM_PAINT:
      return "paint";
    case WM_ACTIVATE:
      return LOWORD(wParam) == WA_INACTIVE ? "activate 0" : "activate 1";
    case WM_CLOSE:
      return "close";
    default:
      return "";
  }
}

// The sticks that answer a position query, as the scripted runner's sticks all do.
UINT SticksPluggedIn() {
  UINT plugged = 0;
  JOYINFO info;
  for (UINT id = 0; id < ActiveBackend().JoystickCount(); ++id) {
    if (ActiveBackend().JoystickPosition(id, &info)) ++plugged;
  }
  return plugged;
}

}  // namespace

bool StartRecording(const std::string& path, bool noMidi) {
  gFile.Close();
  gRec = Recorder{};
  if (path.empty()) return true;
  if (!gFile.Open(path, "; the recording stops here")) return false;
  gRecordPath = path;
  gRec.Recording = true;
  gFile.Write(std::string("# A recorded game of Zorvites. Replay it with\n"
                          "#   zorvites --headless --script FILE") +
              (noMidi ? " --no-midi" : "") +
              " --config-dir DIR\n"
              "# where DIR holds Zorvites.ini as it was when the recording began.\n");
  gRec.Written = ActiveBackend().Seconds();
  Write(1, "clock " + std::to_string(gRec.Written));
  return !gFile.Failed();
}

bool StopRecording() {
  WriteHeld();
  if (!gRec.Recording) return true;
  // A line that changes nothing marks the last tick, so that the replay runs to it.
  Write(RecordedTick(), "clock " + std::to_string(gRec.Written));
  UINT sticks = SticksPluggedIn();
  gFile.Write("# " + std::to_string(sticks) + " joystick(s) plugged in at the end: replay with " +
              "--joysticks " + std::to_string(sticks) + "\n");
  gRec.Recording = false;
  bool written = gFile.Close();
  if (written) OfferFile(gRecordPath);
  return written;
}

int64_t TicksRun() { return gRec.Ticks; }

int64_t RecordedTick() { return gRec.LastSlot > gRec.Ticks ? gRec.LastSlot : gRec.Ticks; }

void NoteTickBegins() {
  ++gRec.Ticks;
  gRec.InTick = true;
}

int64_t NoteSecondsRead(int64_t seconds) {
  if (!gRec.Recording) return seconds;
  int64_t tick = DialogTick();
  if (tick != gRec.SecondsSlot) {
    gRec.SecondsSlot = tick;
    gRec.Seconds = seconds;
    if (seconds != gRec.Written) {
      gRec.Written = seconds;
      Write(tick, "clock " + std::to_string(seconds));
    }
  }
  return gRec.Seconds;
}

void NoteIdle() {
  gRec.InTick = false;
  WriteHeld();
}

void RecordWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  std::string command = Command(message, wParam, lParam);
  if (command.empty()) return;
  // During a tick (a dialog it opened is taking input) the message waits until
  // the tick's own lines are written.
  if (gRec.InTick) {
    gRec.Held.push_back({NextTick(), command});
    if (NextTick() > gRec.LastSlot) gRec.LastSlot = NextTick();
    return;
  }
  Write(NextTick(), command);
}

void RecordDialogAction(DialogAction action, int id, const std::string& text) {
  if (gRec.Paused > 0) return;
  std::string number = std::to_string(id);
  switch (action) {
    case DialogAction::Set: {
      // One line per command: a line break typed into a field becomes a blank.
      std::string line = text;
      for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
      }
      Write(DialogTick(), "dialog set " + number + (line.empty() ? "" : " " + line));
      break;
    }
    case DialogAction::Check:
      Write(DialogTick(), "dialog check " + number);
      break;
    case DialogAction::Click:
      Write(DialogTick(), "dialog click " + number);
      break;
    case DialogAction::Close:
      Write(DialogTick(), "dialog close");
      break;
  }
}

RecordingPause::RecordingPause() { ++gRec.Paused; }
RecordingPause::~RecordingPause() { --gRec.Paused; }

}  // namespace host
