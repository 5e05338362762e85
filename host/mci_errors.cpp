// The sequencer's own texts for its result codes.
#include <algorithm>
#include <cstring>

#include "host/mci.h"
#include "host/mmsystem.h"

namespace host {

const char* MciErrorText(DWORD error) {
  switch (error) {
    case MciOk:
      return "The command was carried out.";
    case MciInvalidDevice:
      return "The command names no open sequencer device.";
    case MciUnknownCommand:
      return "The sequencer does not know this command.";
    case MciNoParameters:
      return "The command came without the parameters it needs.";
    case MciBadFlags:
      return "The command was given flags it does not take.";
    case MciMissingParameter:
      return "The open command names no device type or no file.";
    case MciUnknownDeviceType:
      return "Only the \"sequencer\" device can be opened.";
    case MciNoDevice:
      return "There is no MIDI output device: no synthesizer with a usable sound font.";
    case MciFileNotFound:
      return "The tune file was not found.";
    case MciFileUnreadable:
      return "The tune file cannot be read.";
    case MciFileTooLarge:
      return "The tune file is too large to be a MIDI tune.";
    case MciNotMidiFile:
      return "The tune file is not a Standard MIDI File.";
    case MciDamagedFile:
      return "The MIDI file is damaged and cannot be played.";
    case MciUnsupportedFile:
      return "The MIDI file is of a kind the sequencer cannot play.";
    case MciTooManyDevices:
      return "Too many sequencer devices are open.";
    default:
      return nullptr;
  }
}

}  // namespace host

BOOL mciGetErrorStringA(MCIERROR error, char* text, UINT length) {
  if (!text || length == 0) return FALSE;
  const char* found = host::MciErrorText(error);
  if (!found) {
    text[0] = '\0';
    return FALSE;
  }
  size_t count = std::min<size_t>(std::strlen(found), length - 1);
  std::memcpy(text, found, count);
  text[count] = '\0';
  return TRUE;
}
