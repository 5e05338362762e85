// The music of the game: the one sequence that changes the tune, and the
// replay of a tune that has played to its end.
#include "app/music.h"

#include "app/Zorvites.h"
#include "sound/MULTIMEDIA.h"

void StartTune(HWND hWnd, int index) {
  if (!Music.Capiable || !MidiDrv) return;
  // Playing is never cleared, so every change after the first stops and closes
  // first, even when the last open failed.
  if (Music.Playing) {
    MidiDrv->StopMIDI(hWnd);
    MidiDrv->CloseMIDI(hWnd);
  }
  Music.Current = index;
  MidiDrv->OpenMIDI(hWnd, JukeBox[Music.Current]);
  MidiDrv->PlayMIDI(hWnd);
  Music.Playing = true;
}

void ReplayTune(HWND hWnd) {
  if (!MidiDrv) return;
  MidiDrv->CloseMIDI(hWnd);
  MidiDrv->OpenMIDI(hWnd, JukeBox[Music.Current]);
  MidiDrv->PlayMIDI(hWnd);
}
