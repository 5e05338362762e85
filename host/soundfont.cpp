// Which General MIDI sound font the synthesizer loads: the player's choice
// first, then the system's font; only a font that can be read counts.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/data_file.h"
#include "host/mci.h"
#include "host/profile.h"
#include "host/profile_session.h"

namespace host {
namespace {

const char* const kSystemFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                    "/usr/share/sounds/sf2/default-GM.sf2"};

bool Readable(const std::string& path) {
  if (path.empty()) return false;
  DataFileStatus status;
  uint64_t size = 0;
  int fd = OpenDataFile(path, kLargestSoundFont, &status, &size);
  if (fd < 0) return false;
  close(fd);
  return size > 0;
}

// A font the player named that cannot be read is said once, then passed over.
bool Usable(const std::string& path, const char* namedBy) {
  if (path.empty()) return false;
  if (Readable(path)) return true;
  std::fprintf(stderr, "zorvites: the sound font '%s' (%s) cannot be read; trying the next\n",
               path.c_str(), namedBy);
  return false;
}

}  // namespace

std::string SoundFontPath() {
  const char* fromEnvironment = std::getenv("ZORVITES_SOUNDFONT");
  if (fromEnvironment && Usable(fromEnvironment, "ZORVITES_SOUNDFONT")) return fromEnvironment;
  char setting[1024];
  GetPrivateProfileStringA("Sound", "SoundFont", "", setting, sizeof setting, "Zorvites.ini");
  EndProfileStretch();  // the font is loaded next, which takes long
  if (Usable(setting, "Zorvites.ini, [Sound] SoundFont")) return setting;
  for (const char* font : kSystemFonts) {
    if (Readable(font)) return font;
  }
  return "";
}

}  // namespace host
