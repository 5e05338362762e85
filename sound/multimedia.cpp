// MCISEQ: the six sequencer commands the game sends, each reported at once
// when it fails, and the table of the game's three tunes.
#include "sound/MULTIMEDIA.h"

#include "host/window.h"

// Opening fills wDeviceID, and play, pause, resume, stop and close all address that one device, so
// an open has to come first and a close before the next open. Each command leaves its result in
// dwReturn and hands a nonzero one to ShowError, whose modal box holds up the caller until it is
// dismissed.
const char* const JukeBox[3] = {"MUSIC\\FifthSym.Mid", "MUSIC\\AlienRay.Mid", "MUSIC\\Ending.Mid"};

void ShowError(DWORD dwError) {
  char text[250];
  MessageBeep(MB_ICONEXCLAMATION);
  // False means the code has no known text, so the buffer is not shown.
  if (mciGetErrorStringA(dwError, text, sizeof text)) {
    MessageBoxA(GetFocus(), text, "MCI Error", MB_ICONEXCLAMATION);
  } else {
    MessageBoxA(GetFocus(), "Unknown Error", "MCI Error", MB_ICONEXCLAMATION);
  }
}

MCISEQ::MCISEQ() : MciOpenParms(), MciPlayParms(), MciGenParms(), wDeviceID(0), dwReturn(0) {}

MCISEQ::~MCISEQ() {}

int MCISEQ::OpenMIDI(void* hWindow, const char* MidiFile) {
  (void)hWindow;
  MciOpenParms.lpstrDeviceType = "sequencer";
  MciOpenParms.lpstrElementName = MidiFile;
  // Device 0 because none exists yet; the flags mark the type and element strings as filled in.
  dwReturn = mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, &MciOpenParms);
  if (dwReturn) ShowError(dwReturn);
  // Kept even after a failed open: the id of the device opened before, or 0.
  wDeviceID = MciOpenParms.wDeviceID;
  return 0;
}

int MCISEQ::PlayMIDI(void* hWindow) {
  MciPlayParms.dwCallback = reinterpret_cast<uintptr_t>(hWindow);
  // Without MCI_WAIT the call returns while the tune plays, so dwReturn covers only the start.
  dwReturn = mciSendCommandA(wDeviceID, MCI_PLAY, MCI_NOTIFY, &MciPlayParms);
  if (dwReturn) ShowError(dwReturn);
  return 0;
}

int MCISEQ::StopMIDI(void* hWindow) {
  (void)hWindow;
  dwReturn = mciSendCommandA(wDeviceID, MCI_STOP, MCI_WAIT, &MciGenParms);
  if (dwReturn) ShowError(dwReturn);
  return 0;
}

int MCISEQ::CloseMIDI(void* hWindow) {
  (void)hWindow;
  // wDeviceID keeps the closed device's number until the next open.
  dwReturn = mciSendCommandA(wDeviceID, MCI_CLOSE, MCI_WAIT, &MciGenParms);
  if (dwReturn) ShowError(dwReturn);
  return 0;
}

int MCISEQ::PauseMIDI(void* hWindow) {
  (void)hWindow;
  dwReturn = mciSendCommandA(wDeviceID, MCI_PAUSE, MCI_WAIT, &MciGenParms);
  if (dwReturn) ShowError(dwReturn);
  return 0;
}

int MCISEQ::ResumeMIDI(void* hWindow) {
  (void)hWindow;
  dwReturn = mciSendCommandA(wDeviceID, MCI_RESUME, MCI_WAIT, &MciGenParms);
  if (dwReturn) ShowError(dwReturn);
  return 0;
}
