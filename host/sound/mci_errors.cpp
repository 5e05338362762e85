// The sequencer's own texts for its result codes; those about a tune file can
// name it.
#include <algorithm>
#include <cstring>

#include "host/mmsystem.h"
#include "host/sound/mci.h"

namespace host {
namespace {

struct ErrorText {
  DWORD Code;
  const char* Plain;
  const char* AboutFile;  // the text with "%s" where the file's name goes; null: as Plain
};

const ErrorText kTexts[] = {
    {MciOk, "The command was carried out.", nullptr},
    {MciInvalidDevice, "The command names no open sequencer device.", nullptr},
    {MciUnknownCommand, "The sequencer does not know this command.", nullptr},
    {MciNoParameters, "The command came without the parameters it needs.", nullptr},
    {MciBadFlags, "The command was given flags it does not take.", nullptr},
    {MciMissingParameter, "The open command names no device type or no file.", nullptr},
    {MciUnknownDeviceType, "Only the \"sequencer\" device can be opened.", nullptr},
    {MciNoDevice, "There is no MIDI output device: no synthesizer with a usable sound font.",
     nullptr},
    {MciFileNotFound, "The tune file was not found.", "The tune file \"%s\" was not found."},
    {MciFileUnreadable, "The tune file cannot be read.", "The tune file \"%s\" cannot be read."},
    {MciFileTooLarge, "The tune file is too large to be a MIDI tune.",
     "The tune file \"%s\" is too large to be a MIDI tune."},
    {MciNotMidiFile, "The tune file is not a Standard MIDI File.",
     "The tune file \"%s\" is not a Standard MIDI File."},
    {MciDamagedFile, "The MIDI file is damaged and cannot be played.",
     "The MIDI file \"%s\" is damaged and cannot be played."},
    {MciUnsupportedFile, "The MIDI file is of a kind the sequencer cannot play.",
     "The MIDI file \"%s\" is of a kind the sequencer cannot play."},
    {MciTooManyDevices, "Too many sequencer devices are open.", nullptr},
};

}  // namespace

std::string MciErrorText(DWORD error, const std::string& file) {
  for (const ErrorText& entry : kTexts) {
    if (entry.Code != error) continue;
    if (file.empty() || !entry.AboutFile) return entry.Plain;
    std::string text = entry.AboutFile;
    return text.replace(text.find("%s"), 2, file);
  }
  return "";
}

}  // namespace host

BOOL mciGetErrorStringA(MCIERROR error, char* text, UINT length) {
  if (!text || length == 0) return FALSE;
  std::string found = host::MciErrorMessage(error);
  size_t count = std::min<size_t>(found.size(), length - 1);
  std::memcpy(text, found.data(), count);
  text[count] = '\0';
  return found.empty() ? FALSE : TRUE;
}
