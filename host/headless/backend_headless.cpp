// The scripted backend: a virtual clock that moves one tick's interval per idle
// step (5 ms at the default speed), input posted from the script, dialogs driven
// by queued actions, and the last frame kept for the run's outputs.
#include "host/headless/backend_headless.h"

#include <cinttypes>
#include <cstdio>
#include <deque>
#include <vector>

#include "host/backend.h"
#include "host/comforts/game_speed.h"
#include "host/headless/script.h"
#include "host/outputs/recorder.h"
#include "host/outputs/run_outputs.h"
#include "host/outputs/surface_copy.h"
#include "host/window.h"

namespace host {
namespace {

constexpr int kViewSize = 500;
constexpr int64_t kFirstSecond = 1000000000;
constexpr UINT kStickCentre = 32767;

// One tick's interval at the speed --speed gives (the default without it):
// the clock moves by it at every idle step, so that every step runs one tick.
DWORD StepMs(const HostOptions& options) {
  return static_cast<DWORD>(TickIntervalMs(options.Speed.value_or(kScriptedSpeed)));
}

// The last tick whose clock still fits the millisecond counter.
int64_t LastTickOnTheClock(const HostOptions& options) {
  return static_cast<int64_t>(0xFFFFFFFFul / StepMs(options));
}

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(const HostOptions& options, std::vector<ScriptCommand> commands)
      : options_(options), commands_(std::move(commands)), stepMs_(StepMs(options)) {
    int64_t lastScripted = commands_.empty() ? 0 : commands_.back().Tick;
    lastTick_ = options.Ticks.value_or(lastScripted);
    stickX_.assign(static_cast<size_t>(options.Joysticks), kStickCentre);
    for (const ScriptCommand& command : commands_) {
      if (command.Action == ScriptAction::Clock) scriptedClock_ = true;
    }
  }

  // Opens the outputs the options name; false (said on stderr) when one cannot be made.
  bool OpenOutputs() { return outputs_.Open(options_); }

  bool OpenWindow(const WindowSetup&) override { return true; }
  void CloseWindow() override {}
  void PumpInput() override;
  void IdleUntil(DWORD) override { done_ = step_; }
  DWORD Milliseconds() override { return static_cast<DWORD>(step_) * stepMs_; }
  int64_t Seconds() override {
    if (clockSet_) return seconds_;
    return kFirstSecond + (static_cast<int64_t>(step_) * stepMs_) / 1000;
  }
  // A script that sets the clock stands for a run on the real clock: the
  // sequencer's notifications are its `mcinotify` lines, where that run got them.
  bool SequencerNoticesScripted() override { return scriptedClock_; }
  void ViewSize(int* width, int* height) override {
    *width = kViewSize;
    *height = kViewSize;
  }
  void Present(const SURFACE_VIEW& src, const RECT&, const RECT&) override;
  void ShowMessageBox(const char*, const char*, UINT) override {}  // answered OK at once
  void Beep(UINT) override {}
  void SetScreenSaver(bool) override {}
  int StartProgram(const ToolCommand& command) override;
  void RunDialog(DialogRun& dialog) override;
  bool MidiAvailable() override { return !options_.NoMidi; }
  UINT JoystickCount() override { return static_cast<UINT>(stickX_.size()); }
  bool JoystickPosition(UINT id, JOYINFO* info) override;
  void RecordEvent(const char* kind, const std::string& details) override;
  int Finish(int exitCode) override;

 private:
  void PostCommands();
  bool InvariantsHold();
  void EndRun();

  HostOptions options_;
  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;  // the first command not yet posted
  std::deque<ScriptCommand> dialogActions_;
  RunOutputs outputs_;    // stamped with the tick whose clock is showing
  DWORD stepMs_;          // the clock's move per idle step: one tick's interval
  int64_t lastTick_ = 0;  // the run ends after this tick
  int64_t step_ = 0;      // the tick whose clock is showing
  int64_t done_ = 0;      // the last tick whose idle step has run
  bool ended_ = false;
  bool invariantBroken_ = false;
  std::vector<UINT> stickX_;    // x positions of the sticks
  bool scriptedClock_ = false;  // the script holds `clock` commands
  bool clockSet_ = false;       // a `clock` command has run: seconds_ is the clock
  int64_t seconds_ = 0;
  SurfaceCopy frame_;  // the last frame the program presented
};

// The queue is empty: once the current tick has run (and, with
// --check-invariants, its state has been checked), the clock moves on to the
// next one and that tick's commands are posted, or the run ends after the last.
void HeadlessBackend::PumpInput() {
  if (ended_ || done_ < step_) return;
  if (!InvariantsHold() || done_ >= lastTick_) {
    EndRun();
    return;
  }
  ++step_;
  PostCommands();
}

void HeadlessBackend::PostCommands() {
  for (; next_ < commands_.size() && commands_[next_].Tick == step_; ++next_) {
    const ScriptCommand& command = commands_[next_];
    if (command.Action == ScriptAction::Clock) {
      clockSet_ = true;
      seconds_ = command.Seconds;
      continue;
    }
    if (command.Action != ScriptAction::Post) {
      dialogActions_.push_back(command);
      continue;
    }
    if (command.Message == MM_JOY1MOVE || command.Message == MM_JOY2MOVE) {
      size_t stick = command.Message == MM_JOY1MOVE ? 0 : 1;
      if (stick < stickX_.size()) stickX_[stick] = static_cast<UINT>(command.LParam);
    }
    PostMessageA(MainWindow(), command.Message, command.WParam, command.LParam);
  }
}

// Checks the state the tick just run has left; a broken invariant is reported
// on stderr and ends the run with exit status 3.
bool HeadlessBackend::InvariantsHold() {
  INVARIANT_CHECK check = InvariantCheck();
  if (!options_.CheckInvariants || !check || step_ < 1) return true;
  const char* broken = check();
  if (!broken) return true;
  std::fprintf(stderr, "invariant broken after tick %" PRId64 ": %s\n", step_, broken);
  invariantBroken_ = true;
  return false;
}

void HeadlessBackend::EndRun() {
  ended_ = true;
  outputs_.WriteEnd(step_, &frame_);
  DestroyWindow(MainWindow());
  PostQuitMessage(0);  // the run ends even if the window procedure posts no quit
}

void HeadlessBackend::Present(const SURFACE_VIEW& src, const RECT&, const RECT&) {
  frame_.Take(src);
}

// Gives the open dialog the queued actions in order until it ends; when they
// run out, the close box, and if that leaves it open it is ended with 0.
void HeadlessBackend::RunDialog(DialogRun& dialog) {
  while (!dialog.Ended && !dialogActions_.empty()) {
    ScriptCommand action = dialogActions_.front();
    dialogActions_.pop_front();
    switch (action.Action) {
      case ScriptAction::DialogSet:
        dialog.SetText(action.ControlId, action.Text);
        break;
      case ScriptAction::DialogCheck:
        dialog.Check(action.ControlId);
        break;
      case ScriptAction::DialogClick:
        dialog.Click(action.ControlId);
        break;
      case ScriptAction::DialogClose:
        dialog.Close();
        break;
      case ScriptAction::Post:
      case ScriptAction::Clock:
        break;
    }
  }
  // The runner's own ending is no player's action: a replay repeats it by itself.
  RecordingPause pause;
  if (!dialog.Ended) dialog.Close();
  if (!dialog.Ended) {
    dialog.Ended = true;
    dialog.Result = 0;
  }
}

bool HeadlessBackend::JoystickPosition(UINT id, JOYINFO* info) {
  if (id >= stickX_.size()) return false;
  *info = JOYINFO{stickX_[id], kStickCentre, 0, 0};
  return true;
}

// A scripted run starts no program: the one that would run is recorded by
// name, since where it was found differs between machines.
int HeadlessBackend::StartProgram(const ToolCommand& command) {
  std::string details;
  for (const std::string& arg : command.Argv) details += (details.empty() ? "" : " ") + arg;
  RecordEvent("start", details);
  return 0;
}

void HeadlessBackend::RecordEvent(const char* kind, const std::string& details) {
  outputs_.Event(step_, kind, details);
}

int HeadlessBackend::Finish(int exitCode) {
  bool written = outputs_.Finish(step_, &frame_);
  if (invariantBroken_) return 3;
  return written ? exitCode : 1;
}

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(const HostOptions& options) {
  std::vector<ScriptCommand> commands;
  if (!options.ScriptFile.empty()) {
    ScriptError error;
    if (!LoadScript(options.ScriptFile, &commands, &error)) {
      std::fprintf(stderr, "%s\n", FormatScriptError(error).c_str());
      return nullptr;
    }
  }
  int64_t lastTick = options.Ticks.value_or(commands.empty() ? 0 : commands.back().Tick);
  if (lastTick > LastTickOnTheClock(options)) {
    std::fprintf(stderr,
                 "zorvites: at --speed %d the run can last to tick %" PRId64 ", not %" PRId64 "\n",
                 options.Speed.value_or(kScriptedSpeed), LastTickOnTheClock(options), lastTick);
    return nullptr;
  }
  auto backend = std::make_unique<HeadlessBackend>(options, std::move(commands));
  if (!backend->OpenOutputs()) return nullptr;
  return backend;
}

}  // namespace host
