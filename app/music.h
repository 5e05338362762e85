// Tune changes: every place that starts a tune runs the same sequence, and a
// tune that has played to its end starts again.
#pragma once

#include "host/types.h"

// Starts tune `index` of JukeBox on MidiDrv, if a MIDI device was found at the
// last level start: the tune playing is stopped and closed first.
void StartTune(HWND hWnd, int index);

// The current tune has played to its end: it is closed, opened and played again.
void ReplayTune(HWND hWnd);
