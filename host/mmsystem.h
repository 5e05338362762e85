// Multimedia services: the clocks, background WAV effects, the MIDI sequencer
// with its end-of-play notification, and joysticks with capture messages.
#pragma once

#include "host/types.h"

// ---- Clocks -----------------------------------------------------------------
// Milliseconds since the host started (virtual in scripted runs).
DWORD timeGetTime();
// Seconds of the calendar clock, as the C library's time() gives them
// (virtual in scripted runs). Stores the value through `out` when it is not null.
int64_t HostTime(int64_t* out);

// ---- Effects ------------------------------------------------------------------
#define SND_SYNC 0x0000
#define SND_ASYNC 0x0001

// Plays a WAV file in the background and returns at once; a new effect cuts off
// the one still sounding and never stops the music. A missing file sounds a
// short default beep; so does a file that is no sound the reader of
// formats/wave_file.h takes, after a box that names it, shown once while the file
// is unchanged. FALSE when the beep sounded instead.
BOOL sndPlaySoundA(const char* soundName, UINT flags);

// ---- MIDI sequencer (media control interface) --------------------------------
#define MM_MCINOTIFY 0x03B9
#define MCI_NOTIFY_SUCCESSFUL 0x0001
#define MCI_NOTIFY_SUPERSEDED 0x0002
#define MCI_NOTIFY_ABORTED 0x0004
#define MCI_NOTIFY_FAILURE 0x0008

#define MCI_OPEN 0x0803
#define MCI_CLOSE 0x0804
#define MCI_PLAY 0x0806
#define MCI_STOP 0x0808
#define MCI_PAUSE 0x0809
#define MCI_RESUME 0x0855

#define MCI_NOTIFY 0x00000001
#define MCI_WAIT 0x00000002
#define MCI_OPEN_TYPE 0x00002000
#define MCI_OPEN_ELEMENT 0x00000200

typedef UINT MCIDEVICEID;
typedef DWORD MCIERROR;

struct MCI_OPEN_PARMS {
  uintptr_t dwCallback;
  MCIDEVICEID wDeviceID;
  const char* lpstrDeviceType;
  const char* lpstrElementName;
  const char* lpstrAlias;
};

struct MCI_PLAY_PARMS {
  uintptr_t dwCallback;  // the window that receives MM_MCINOTIFY
  DWORD dwFrom;
  DWORD dwTo;
};

struct MCI_GENERIC_PARMS {
  uintptr_t dwCallback;
};

// Number of MIDI output devices: 1 when a synthesizer and a readable sound
// font are there, else 0.
UINT midiOutGetNumDevs();
// Sends one command; 0 is success, anything else an error code that
// mciGetErrorStringA can name. A play with MCI_NOTIFY posts MM_MCINOTIFY to the
// window in dwCallback when it ends: MCI_NOTIFY_SUCCESSFUL only when the file
// played to its end, another code when it was stopped or closed.
MCIERROR mciSendCommandA(MCIDEVICEID device, UINT message, uintptr_t flags, void* params);
BOOL mciGetErrorStringA(MCIERROR error, char* text, UINT length);

// ---- Joysticks ----------------------------------------------------------------
#define MM_JOY1MOVE 0x03A0
#define MM_JOY2MOVE 0x03A1
#define MM_JOY1BUTTONDOWN 0x03B5
#define MM_JOY2BUTTONDOWN 0x03B6

#define JOYSTICKID1 0
#define JOYSTICKID2 1
#define JOYERR_NOERROR 0
#define JOYERR_PARMS 165
#define JOYERR_UNPLUGGED 167

struct JOYCAPSA {
  WORD wMid;
  WORD wPid;
  char szPname[32];
  UINT wXmin;
  UINT wXmax;
  UINT wYmin;
  UINT wYmax;
  UINT wNumButtons;
};

struct JOYINFO {
  UINT wXpos;
  UINT wYpos;
  UINT wZpos;
  UINT wButtons;
};

UINT joyGetNumDevs();  // 0 means no joystick support
UINT joyGetDevCapsA(UINT joyId, JOYCAPSA* caps, UINT size);
UINT joyGetPos(UINT joyId, JOYINFO* info);  // non-zero when the stick does not answer
// After capture the window receives MM_JOYnMOVE with the x position (0 ... wXmax)
// in the low 16 bits of lParam whenever the position changes, and
// MM_JOYnBUTTONDOWN on a button press.
UINT joySetCapture(HWND window, UINT joyId, UINT period, BOOL changed);
