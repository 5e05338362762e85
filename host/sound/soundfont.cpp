// Which General MIDI sound font the synthesizer loads: the environment's for
// this run, else the settings file's, else the system's; only a font that can
// be read counts.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "host/platform/data_file.h"
#include "host/profile.h"
#include "host/services/notices.h"
#include "host/settings/chosen.h"
#include "host/settings/profile_store.h"
#include "host/sound/mci.h"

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

// The font ZORVITES_SOUNDFONT names, when it can be read.
std::optional<std::string> EnvironmentFont() {
  const char* named = std::getenv("ZORVITES_SOUNDFONT");
  if (!named || !Usable(named, "ZORVITES_SOUNDFONT")) return std::nullopt;
  return named;
}

// The font the key SoundFont of the section "Sound" names, when it can be read.
std::optional<std::string> SettingsFont() {
  char setting[1024];
  GetPrivateProfileStringA("Sound", "SoundFont", "", setting, sizeof setting, kSettingsFile);
  EndProfileStretch();  // the font is loaded next, which takes long
  const std::string namedBy = std::string(kSettingsFile) + ", [Sound] SoundFont";
  if (!Usable(setting, namedBy.c_str())) return std::nullopt;
  return setting;
}

// The first of the system's fonts that can be read; empty when none can.
std::string SystemFont() {
  for (const char* font : kSystemFonts) {
    if (Readable(font)) return font;
  }
  return "";
}

}  // namespace

std::string SoundFontPath() {
  return Chosen(EnvironmentFont(), [] { return Chosen(SettingsFont(), SystemFont); });
}

}  // namespace host
