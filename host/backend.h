// The seam between the host's common code (message queue, dialogs, palettes,
// settings file, sequencer logic) and its two backends: the real one on SDL2
// (host/sdl/) and the scripted one (host/headless/); host/null/ answers every
// call with nothing, for hosts that need only a few. Internal to host/.
#pragma once

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "host/gdi.h"
#include "host/host.h"
#include "host/mmsystem.h"
#include "host/resource.h"
#include "host/types.h"

namespace host {

struct EffectSound;
struct MidiSong;

// A program found on PATH, ready to start (Backend::StartProgram).
struct ToolCommand {
  std::string Path;               // absolute path of the executable
  std::vector<std::string> Argv;  // its name, then the arguments of the table
};

// What the main window looks like when it opens.
struct WindowSetup {
  const char* Title;
  int ViewWidth;  // the game view under the menu bar, in pixels at scale 1
  int ViewHeight;
  const MENU_RESOURCE* Menu;    // may be null
  const BITMAP_RESOURCE* Icon;  // may be null
};

// One control of an open dialog, as the dialog procedure and the backend see it.
struct DialogControl {
  const CONTROL_TEMPLATE* Template;
  std::string Text;
  bool Enabled = true;
  bool Checked = false;
  std::vector<std::string> Items;  // list boxes
  int Handle = 0;                  // the HWND of the control is &this record
};

// An open modal dialog. Common code (host/services/dialog.cpp) owns the rules; the
// backend shows it and turns the player's actions into the calls below.
struct DialogRun {
  const DIALOG_TEMPLATE* Template = nullptr;
  HINSTANCE Instance = nullptr;  // the resource table the template came from (its bitmaps)
  HWND Owner = nullptr;
  DLGPROC Proc = nullptr;
  std::vector<DialogControl> Controls;
  bool Ended = false;
  intptr_t Result = 0;
  int Focus = -1;       // index of the control with the keyboard focus; -1: none yet
  int FocusPlaced = 0;  // counts the times the dialog's opening or its procedure placed it

  DialogControl* Find(int id);
  // Player actions. Each sends what a real dialog sends to its procedure.
  void Click(int id);  // WM_COMMAND id (a radio button is checked first)
  void Close();        // the close box: WM_CLOSE, then IDCANCEL if still open
  void SetText(int id, const std::string& text);  // typing into an edit field
  void Check(int id);  // an automatic radio button: clears the rest of its group
  void PressEnter();   // the default button
  void PressEscape();  // IDCANCEL; then the close box, if it has one and is still open
  // Gives control `index` the keyboard focus (-1: none). `byProgram` is false
  // for the player's own moves (Tab, clicks), which the backend already shows.
  void FocusOn(int index, bool byProgram);
};

// Per-run services that differ between the real and the scripted host.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool OpenWindow(const WindowSetup& setup) = 0;
  virtual void CloseWindow() = 0;
  virtual void ShowWindow() {}
  // Moves waiting platform input into the message queue (PostMessageA).
  // Called by PeekMessageA whenever the queue is empty.
  virtual void PumpInput() = 0;
  // The idle wait of the frame loop (HostIdleUntil).
  virtual void IdleUntil(DWORD dueMs) = 0;
  virtual DWORD Milliseconds() = 0;
  virtual int64_t Seconds() = 0;
  // Size of the game view below the menu bar, in pixels.
  virtual void ViewSize(int* width, int* height) = 0;
  virtual void Present(const SURFACE_VIEW& src, const RECT& srcRect, const RECT& destRect) = 0;

  virtual void ShowMessageBox(const char* text, const char* caption, UINT type) = 0;
  virtual void Beep(UINT type) = 0;
  virtual void SetScreenSaver(bool enabled) = 0;
  // Starts a settings tool found on PATH and returns at once, without waiting
  // for it: 0 when it runs, else the errno value of the failure.
  virtual int StartProgram(const ToolCommand& command) {
    (void)command;
    return ENOSYS;
  }
  // Runs the nested modal loop of an open dialog until it has ended. No tick
  // runs meanwhile; WM_INITDIALOG has already been sent.
  virtual void RunDialog(DialogRun& dialog) = 0;

  // Effects and music output. The sequencer's rules live in common code.
  // Plays an effect the common code has read and checked (host/sound/effect_sound.h),
  // cutting off the one sounding. `sound` lasts until the next effect is
  // played; a file read anew, since it changed, comes with another Serial.
  virtual void PlayEffect(const EffectSound& sound) { (void)sound; }
  virtual void PlayDefaultBeep() {}
  virtual bool MidiAvailable() { return false; }
  // Plays `song` from `fromUs`, replacing any song playing. Returns true when
  // the backend times the play itself and calls MusicPlayedToEnd(playId) (host/sound/mci.h)
  // from any thread once the song's last event has sounded; false when nothing
  // is heard and the common code times the play by the clock.
  virtual bool StartMusic(std::shared_ptr<const MidiSong> song, uint64_t fromUs, uint64_t playId) {
    (void)song;
    (void)fromUs;
    (void)playId;
    return false;
  }
  // Silences the music at once; the play is not reported any more.
  virtual void StopMusic() {}
  // True when the sequencer posts no notification of its own: the input brings
  // them (a replayed recording holds them where the recorded run got them).
  virtual bool SequencerNoticesScripted() { return false; }

  // Joysticks: ids 0 and 1; x positions 0 ... 65535.
  virtual UINT JoystickCount() { return 0; }
  virtual bool JoystickPosition(UINT id, JOYINFO* info) {
    (void)id;
    (void)info;
    return false;
  }
  virtual void CaptureJoystick(HWND window, UINT id) {
    (void)window;
    (void)id;
  }

  // An effect worth reporting: the window's and the scripted backend hand it
  // to their RunOutputs (host/outputs/run_outputs.h) for --events-out, with their tick.
  virtual void RecordEvent(const char* kind, const std::string& details) {
    (void)kind;
    (void)details;
  }
  // The game's Game > Pause was dispatched (the game itself does nothing with
  // it): the window pauses the game or lets it go on. The event line saying
  // it was asked is written before this, in both backends.
  virtual void PauseAsked() {}
  // Called once the program has finished: finish the outputs, release the platform.
  virtual int Finish(int exitCode) { return exitCode; }
};

Backend& ActiveBackend();
void SetActiveBackend(std::unique_ptr<Backend> backend);

// The main window and its queue (host/services/window.cpp).
HWND MainWindow();
// Sends a message straight to the main window's procedure.
LRESULT SendToMainWindow(UINT message, WPARAM wParam, LPARAM lParam);
// Thread-safe: audio callbacks post their notifications with it.
void PostToQueue(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The state writer given by the program (host/outputs/game_hooks.cpp).
STATE_WRITER StateWriter();
// The invariant check given by the program (host/outputs/game_hooks.cpp); may be null.
INVARIANT_CHECK InvariantCheck();
// The game's view given by the program (host/host.cpp); null when none was.
GAME_VIEW GameView();

}  // namespace host
