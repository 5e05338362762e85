// Recorded games (--record): every input that reaches the main window's procedure
// or an open dialog, with the tick it came before, and every change of the seconds
// clock the game reads, written as a script that --headless replays.
#pragma once

#include <cstdint>
#include <string>

#include "host/types.h"

namespace host {

// Starts counting the game's ticks afresh and, when `path` is not empty, writes
// the recording there. False, with the reason on stderr, when it cannot be written.
bool StartRecording(const std::string& path, bool noMidi);
// Writes the recording's last tick (a replay runs up to it) and closes the file.
// False when some of the recording could not be written (said on stderr).
bool StopRecording();

// The tick the game's state belongs to: the last tick run, or the next one once
// input for it has come (a replay's runner shows that tick's clock then).
int64_t RecordedTick();

// The ticks the frame loop has run since the counting began.
int64_t TicksRun();

// ---- Hooks of the host's common code -----------------------------------------
// The frame loop runs a tick (HostTickBegins): the one count of the game's ticks.
void NoteTickBegins();
// Every time() of the program: returns the seconds the game is to see. While
// recording, one value holds through each tick (and the input before it), so
// that a replay can set it with one `clock` line.
int64_t NoteSecondsRead(int64_t seconds);
// The frame loop goes idle: the tick that ran, if any, is over.
void NoteIdle();
// A message dispatched to the main window's procedure.
void RecordWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);

enum class DialogAction { Set, Check, Click, Close };
// An action given to the open dialog (text only for Set).
void RecordDialogAction(DialogAction action, int id, const std::string& text);

// While one lives, dialog actions are not recorded: the scripted runner's own
// ending of a dialog, which a replay repeats by itself.
class RecordingPause {
 public:
  RecordingPause();
  ~RecordingPause();
  RecordingPause(const RecordingPause&) = delete;
  RecordingPause& operator=(const RecordingPause&) = delete;
};

}  // namespace host
