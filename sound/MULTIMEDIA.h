// The game's MIDI sequencer: one object that opens a tune file, plays it with
// an end-of-play notification to the main window, stops, pauses, resumes and
// closes it, and shows every failed command at once in an "MCI Error" box.
#pragma once

#include "host/mmsystem.h"

class MCISEQ {
 public:
  MCI_OPEN_PARMS MciOpenParms;
  MCI_PLAY_PARMS MciPlayParms;
  MCI_GENERIC_PARMS MciGenParms;
  UINT wDeviceID;  // the device worked on; copied after every open
  DWORD dwReturn;  // result of the last command: 0, or the sequencer's error code

  // Every field zero: no device. Neither sends a command.
  MCISEQ();
  ~MCISEQ();

  // Each sends one command, keeps its result in dwReturn, shows the error when
  // there is one, and returns 0 whatever happened. hWindow is only used by
  // PlayMIDI, as the window told when the tune has played to its end.
  int OpenMIDI(void* hWindow, const char* MidiFile);
  int PlayMIDI(void* hWindow);
  int StopMIDI(void* hWindow);
  int CloseMIDI(void* hWindow);
  int PauseMIDI(void* hWindow);
  int ResumeMIDI(void* hWindow);
};

// Beeps and shows the sequencer's text for `dwError` (or "Unknown Error") in a
// modal "MCI Error" box owned by the window with the keyboard focus.
void ShowError(DWORD dwError);

// The tunes, indexed by Music.Current: the level tune, the invasion tune and
// the ending tune.
extern const char* const JukeBox[3];
