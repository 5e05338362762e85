// The MIDI sequencer's commands: open a tune file, play it with a notification
// to a window when it ends, stop, pause, resume and close. One synthesizer
// serves every device, so at most one device sounds at a time. A tune file is
// read and parsed once while it is unchanged, a refused one is not read again
// until it changes, and the failures that follow one already reported are
// marked as told.
#include "host/sound/mci.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "host/backend.h"
#include "host/mmsystem.h"
#include "host/services/message_queue.h"
#include "host/services/notices.h"
#include "host/sound/midi_file.h"
#include "host/sound/song_cache.h"

namespace host {
namespace {

constexpr size_t kMaxDevices = 32;
constexpr uintptr_t kOpenFlags = MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT;
constexpr uintptr_t kWaitFlags = MCI_WAIT | MCI_NOTIFY;

enum class Mode { Stopped, Playing, Paused };

// Who is told when a play ends.
struct Listener {
  bool Notify = false;
  HWND Window = nullptr;
};

struct Device {
  std::shared_ptr<const MidiSong> Song;
  uint64_t PositionUs = 0;  // where the next play starts
  Mode State = Mode::Stopped;
  Listener Paused;  // the notification a paused play still owes
};

// The play sounding now. Shared with the audio thread, under gPlayLock.
struct ActivePlay {
  uint64_t Id = 0;  // 0: nothing plays
  MCIDEVICEID Device = 0;
  Listener Owed;
  bool Ended = false;  // played to its end
};

// How the active play is timed; main thread only.
struct PlayClock {
  bool BackendTimed = false;
  DWORD StartedMs = 0;
  uint64_t FromUs = 0;
};

std::map<MCIDEVICEID, Device> gDevices;
MCIDEVICEID gNextDevice = 1;
std::mutex gPlayLock;
ActivePlay gPlay;
uint64_t gNextPlay = 1;
PlayClock gClock;

// The last open that failed on a tune file, for the texts that name it.
struct FileFailure {
  MCIERROR Code = MciOk;
  std::string File;
};
FileFailure gFileFailure;
bool gOpenFailed = false;  // the last open failed: the device id it left names no device
bool gToldBefore = false;  // the command now failing repeats a failure already reported

void Notify(const Listener& listener, WPARAM code, MCIDEVICEID device) {
  if (ActiveBackend().SequencerNoticesScripted()) return;
  if (listener.Notify) PostToQueue(listener.Window, MM_MCINOTIFY, code, LPARAM(device));
}

Device* Find(MCIDEVICEID id) {
  auto it = gDevices.find(id);
  return it == gDevices.end() ? nullptr : &it->second;
}

// A play that has reached its end leaves its device stopped at the end.
void Settle() {
  MCIDEVICEID ended = 0;
  {
    std::lock_guard<std::mutex> hold(gPlayLock);
    if (gPlay.Id == 0 || !gPlay.Ended) return;
    ended = gPlay.Device;
    gPlay = ActivePlay{};
  }
  if (Device* device = Find(ended)) {
    device->State = Mode::Stopped;
    device->PositionUs = device->Song->LengthUs;
  }
}

// Stops the play of `device` if it is the one sounding; returns the
// notification it still owed, which the caller posts or keeps.
Listener Halt(MCIDEVICEID id, Device& device) {
  Listener owed;
  bool ended = false;
  {
    std::lock_guard<std::mutex> hold(gPlayLock);
    if (gPlay.Id == 0 || gPlay.Device != id) return owed;
    ended = gPlay.Ended;
    if (!ended) owed = gPlay.Owed;
    gPlay = ActivePlay{};
  }
  uint64_t length = device.Song->LengthUs;
  uint64_t heard = uint64_t(ActiveBackend().Milliseconds() - gClock.StartedMs) * 1000;
  device.PositionUs = ended ? length : std::min(length, gClock.FromUs + heard);
  device.State = Mode::Stopped;
  if (gClock.BackendTimed) ActiveBackend().StopMusic();
  return owed;
}

// Starts `device` from its position; `listener` is told when the song ends.
void Begin(MCIDEVICEID id, Device& device, const Listener& listener) {
  uint64_t playId = gNextPlay++;
  {
    std::lock_guard<std::mutex> hold(gPlayLock);
    gPlay = ActivePlay{playId, id, listener, false};
  }
  gClock.StartedMs = ActiveBackend().Milliseconds();
  gClock.FromUs = device.PositionUs;
  gClock.BackendTimed = ActiveBackend().StartMusic(device.Song, device.PositionUs, playId);
  device.State = Mode::Playing;
}

// The device that sounds now, if any (after Settle).
MCIDEVICEID Sounding() {
  std::lock_guard<std::mutex> hold(gPlayLock);
  return gPlay.Id ? gPlay.Device : 0;
}

MCIERROR CheckFlags(uintptr_t flags, uintptr_t allowed, const void* params) {
  if (flags & ~allowed) return MciBadFlags;
  if ((flags & MCI_NOTIFY) && !params) return MciNoParameters;
  return MciOk;
}

MCIERROR OpenStatus(MidiFileStatus status) {
  switch (status) {
    case MidiFileStatus::Ok:
      return MciOk;
    case MidiFileStatus::NotFound:
      return MciFileNotFound;
    case MidiFileStatus::Unreadable:
      return MciFileUnreadable;
    case MidiFileStatus::TooLarge:
      return MciFileTooLarge;
    case MidiFileStatus::NotMidi:
      return MciNotMidiFile;
    case MidiFileStatus::Damaged:
      return MciDamagedFile;
    case MidiFileStatus::Unsupported:
      return MciUnsupportedFile;
  }
  return MciDamagedFile;
}

// Whether a result code is about the tune file an open names.
bool AboutTheFile(MCIERROR error) {
  return error >= MciFileNotFound && error <= MciUnsupportedFile;
}

// The song of an open's tune file: the one read before while the file is
// unchanged, else read now; or the refusal remembered for the file.
MCIERROR ReadTune(const char* name, std::shared_ptr<const MidiSong>* song) {
  std::string path = HostResolveDataPath(name);
  int remembered = 0;
  MCIERROR error = MciOk;
  if (HostDataFileRefused(name, &remembered)) {
    error = remembered ? MCIERROR(remembered) : MciFileNotFound;
    gToldBefore = true;
  } else {
    MidiFileStatus status;
    *song = LoadSong(path, &status);
    error = OpenStatus(status);
    if (error) HostRefuseDataFile(name, int(error));
  }
  if (error) gFileFailure = FileFailure{error, path};
  return error;
}

MCIERROR Open(uintptr_t flags, MCI_OPEN_PARMS* params) {
  if (!params) return MciNoParameters;
  if (flags & ~kOpenFlags) return MciBadFlags;
  if (!(flags & MCI_OPEN_TYPE) || !(flags & MCI_OPEN_ELEMENT)) return MciMissingParameter;
  if (!params->lpstrDeviceType || strcasecmp(params->lpstrDeviceType, "sequencer") != 0) {
    return MciUnknownDeviceType;
  }
  if (!params->lpstrElementName || !*params->lpstrElementName) return MciMissingParameter;
  if (midiOutGetNumDevs() == 0) return MciNoDevice;
  if (gDevices.size() >= kMaxDevices) return MciTooManyDevices;
  std::shared_ptr<const MidiSong> song;
  if (MCIERROR error = ReadTune(params->lpstrElementName, &song)) return error;
  while (gNextDevice == 0 || gDevices.count(gNextDevice)) ++gNextDevice;
  MCIDEVICEID id = gNextDevice++;
  gDevices[id].Song = std::move(song);
  params->wDeviceID = id;
  return MciOk;
}

// A play on a device already sounding goes on where it is; a new notification
// supersedes the one owed. Another device sounding is stopped first.
MCIERROR Play(MCIDEVICEID id, uintptr_t flags, MCI_PLAY_PARMS* params) {
  Device* device = Find(id);
  if (!device) return MciInvalidDevice;
  if (MCIERROR error = CheckFlags(flags, MCI_NOTIFY, params)) return error;
  Listener listener{(flags & MCI_NOTIFY) != 0,
                    params ? reinterpret_cast<HWND>(params->dwCallback) : nullptr};
  if (device->State == Mode::Playing) {
    Listener superseded;
    bool sounding = false;
    {
      std::lock_guard<std::mutex> hold(gPlayLock);
      sounding = !gPlay.Ended;
      if (sounding && listener.Notify) {
        superseded = gPlay.Owed;
        gPlay.Owed = listener;
      }
    }
    if (sounding) {
      Notify(superseded, MCI_NOTIFY_SUPERSEDED, id);
      return MciOk;
    }
    Settle();  // it has just played to its end: play it again from there
  }
  if (device->State == Mode::Paused) {
    if (listener.Notify) {
      Notify(device->Paused, MCI_NOTIFY_SUPERSEDED, id);
    } else {
      listener = device->Paused;
    }
    device->Paused = Listener{};
  }
  if (MCIDEVICEID other = Sounding()) Notify(Halt(other, *Find(other)), MCI_NOTIFY_ABORTED, other);
  Begin(id, *device, listener);
  return MciOk;
}

// Stop, pause, resume and close: each waits for the device and may itself
// notify when done.
MCIERROR Generic(MCIDEVICEID id, UINT message, uintptr_t flags, MCI_GENERIC_PARMS* params) {
  Device* device = Find(id);
  if (!device) return MciInvalidDevice;
  if (MCIERROR error = CheckFlags(flags, kWaitFlags, params)) return error;
  if (message == MCI_PAUSE) {
    if (device->State == Mode::Playing) {
      device->Paused = Halt(id, *device);
      device->State = Mode::Paused;
    }
  } else if (message == MCI_RESUME) {
    if (device->State == Mode::Paused) {
      Listener owed = device->Paused;
      device->Paused = Listener{};
      if (MCIDEVICEID other = Sounding()) {
        Notify(Halt(other, *Find(other)), MCI_NOTIFY_ABORTED, other);
      }
      Begin(id, *device, owed);
    }
  } else {  // stop or close: a play still owed a notification is reported aborted
    Listener owed = device->State == Mode::Paused ? device->Paused : Halt(id, *device);
    device->Paused = Listener{};
    device->State = Mode::Stopped;
    Notify(owed, MCI_NOTIFY_ABORTED, id);
  }
  if (flags & MCI_NOTIFY) {
    Notify(Listener{true, reinterpret_cast<HWND>(params->dwCallback)}, MCI_NOTIFY_SUCCESSFUL, id);
  }
  if (message == MCI_CLOSE) gDevices.erase(id);
  return MciOk;
}

// The event line of a command, as scripted runs record it.
std::string Describe(UINT message, const void* params) {
  switch (message) {
    case MCI_OPEN: {
      auto open = static_cast<const MCI_OPEN_PARMS*>(params);
      const char* file = open && open->lpstrElementName ? open->lpstrElementName : "";
      return std::string("open ") + file;
    }
    case MCI_PLAY:
      return "play";
    case MCI_STOP:
      return "stop";
    case MCI_PAUSE:
      return "pause";
    case MCI_RESUME:
      return "resume";
    case MCI_CLOSE:
      return "close";
    default: {
      char text[32];
      std::snprintf(text, sizeof text, "command 0x%04X", message);
      return text;
    }
  }
}

MCIERROR Dispatch(MCIDEVICEID device, UINT message, uintptr_t flags, void* params) {
  gToldBefore = false;
  switch (message) {
    case MCI_OPEN:
      return Open(flags, static_cast<MCI_OPEN_PARMS*>(params));
    case MCI_PLAY:
      return Play(device, flags, static_cast<MCI_PLAY_PARMS*>(params));
    case MCI_STOP:
    case MCI_PAUSE:
    case MCI_RESUME:
    case MCI_CLOSE:
      return Generic(device, message, flags, static_cast<MCI_GENERIC_PARMS*>(params));
    default:
      return MciUnknownCommand;
  }
}

// A command on the device id a failed open left behind fails because of that
// open, which has been reported.
void NoteOutcome(UINT message, MCIERROR error) {
  if (message == MCI_OPEN) {
    gOpenFailed = error != MciOk;
  } else if (error == MciInvalidDevice && gOpenFailed) {
    gToldBefore = true;
  }
}

}  // namespace

std::string MciErrorMessage(DWORD error) {
  bool aboutLast = AboutTheFile(error) && error == gFileFailure.Code;
  return MciErrorText(error, aboutLast ? gFileFailure.File : std::string());
}

void MusicPlayedToEnd(uint64_t playId) {
  std::lock_guard<std::mutex> hold(gPlayLock);
  if (gPlay.Id != playId || gPlay.Ended) return;
  gPlay.Ended = true;
  Notify(gPlay.Owed, MCI_NOTIFY_SUCCESSFUL, gPlay.Device);
  gPlay.Owed = Listener{};
}

void PollSequencer() {
  uint64_t playId = 0;
  MCIDEVICEID id = 0;
  {
    std::lock_guard<std::mutex> hold(gPlayLock);
    if (gPlay.Id == 0 || gPlay.Ended || gClock.BackendTimed) return;
    playId = gPlay.Id;
    id = gPlay.Device;
  }
  const Device* device = Find(id);
  if (!device) return;
  uint64_t length = device->Song->LengthUs;
  uint64_t remainingUs = length - std::min(length, gClock.FromUs);
  // At least one millisecond passes, so a song of no length cannot starve the loop.
  uint64_t dueMs = std::max<uint64_t>(1, (remainingUs + 999) / 1000);
  uint64_t heardMs = ActiveBackend().Milliseconds() - gClock.StartedMs;
  if (heardMs >= dueMs) MusicPlayedToEnd(playId);
}

void ResetSequencer() {
  bool sounding = false;
  {
    std::lock_guard<std::mutex> hold(gPlayLock);
    sounding = gPlay.Id != 0;
    gPlay = ActivePlay{};
  }
  if (sounding && gClock.BackendTimed) ActiveBackend().StopMusic();
  gClock = PlayClock{};
  gDevices.clear();
  ForgetSongs();
  gFileFailure = FileFailure{};
  gOpenFailed = false;
  gToldBefore = false;
}

}  // namespace host

UINT midiOutGetNumDevs() { return host::ActiveBackend().MidiAvailable() ? 1 : 0; }

// A failure is recorded every time; one the player was told of already is
// marked so that its report is left out.
MCIERROR mciSendCommandA(MCIDEVICEID device, UINT message, uintptr_t flags, void* params) {
  // No play begins but through a command: from now on the queue's polls end by
  // the clock a play nobody hears.
  host::SetQueuePoll(host::PollSequencer);
  HostRecordEvent("mci", host::Describe(message, params));
  host::EndQuietReport();
  host::Settle();
  MCIERROR error = host::Dispatch(device, message, flags, params);
  host::NoteOutcome(message, error);
  if (error) {
    HostRecordEvent("mci", "error " + std::to_string(error) + " " + host::MciErrorMessage(error));
    if (host::gToldBefore) host::QuietNextReport();
  }
  return error;
}
