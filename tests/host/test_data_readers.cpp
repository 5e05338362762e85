// The host's readers of outside data (tunes, scripts, the settings file, sound
// fonts, effects, the user's folders), handed a pipe or a file far larger than
// its kind allows: each gives its usual refusal at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/refused_inputs.h"
#include "host/comforts/screenshot.h"
#include "host/headless/script.h"
#include "host/mmsystem.h"
#include "host/settings/profile_store.h"
#include "host/sound/mci.h"
#include "host/sound/midi_file.h"

namespace {

using refused_inputs::DataReaders;
using refused_inputs::Joined;
using refused_inputs::Reader;
using refused_inputs::Same;

namespace fs = std::filesystem;

const std::vector<Reader> kReaders = {
    {"tune",
     [](const std::string& path, image_files::RecordingBackend*) {
       host::MidiSong song;
       std::string why;
       host::MidiFileStatus status = host::ReadMidiFile(path, &song, &why);
       return std::to_string(int(status)) + " " + why;
     },
     Same(std::to_string(int(host::MidiFileStatus::Unreadable)) + " it is a pipe, not a file"),
     Same(std::to_string(int(host::MidiFileStatus::TooLarge)) + " the file is larger than 16 MB")},
    {"script",
     [](const std::string& path, image_files::RecordingBackend*) {
       std::vector<host::ScriptCommand> commands;
       host::ScriptError error;
       host::LoadScript(path, &commands, &error);
       return host::FormatScriptError(error);
     },
     [](const std::string& path) {
       return "script:0: cannot read '" + path + "': it is a pipe, not a file";
     },
     [](const std::string& path) {
       return "script:0: cannot read '" + path + "': the file is larger than 64 MB";
     }},
    {"settings file",
     [](const std::string& path, image_files::RecordingBackend*) {
       std::string text, reason;
       host::ProfileRead read = host::ReadProfileFile(path, &text, &reason);
       return std::to_string(int(read)) + " " + std::to_string(text.size()) + " " + reason;
     },
     Same(std::to_string(int(host::ProfileRead::Failed)) + " 0 it is a pipe, not a regular file"),
     Same(std::to_string(int(host::ProfileRead::TooLong)) + " " +
          std::to_string(host::kProfileMaxFile) + " ")},
    {"sound font, chosen",
     [](const std::string& path, image_files::RecordingBackend*) {
       setenv("ZORVITES_SOUNDFONT", path.c_str(), 1);
       std::string chosen = host::SoundFontPath();
       unsetenv("ZORVITES_SOUNDFONT");
       return chosen == path ? "chosen" : "passed over";
     },
     Same("passed over"), Same("passed over")},
    {"sound effect",
     [](const std::string& path, image_files::RecordingBackend* backend) {
       sndPlaySoundA(path.c_str(), SND_ASYNC);
       return Joined(backend->Boxes);
     },
     [](const std::string& path) {
       return "Zorvites | The sound file \"" + path +
              "\" cannot be played: it is a pipe, not a file.\n";
     },
     [](const std::string& path) {
       return "Zorvites | The sound file \"" + path +
              "\" cannot be played: the file is larger than 32 MB.\n";
     }},
    {"user folders",
     [](const std::string& path, image_files::RecordingBackend*) {
       fs::path config = fs::path(path).parent_path() / "xdg";
       fs::create_directories(config);
       fs::create_symlink(path, config / "user-dirs.dirs");
       setenv("XDG_CONFIG_HOME", config.c_str(), 1);
       setenv("HOME", fs::path(path).parent_path().c_str(), 1);
       std::string error;
       std::string folder = host::ScreenshotFolder(&error);
       fs::remove_all(config);
       return folder.empty() ? error : "found";
     },
     Same("found"), Same("found")},
};

TEST_F(DataReaders, APipeOrAHugeFileGetsTheUsualRefusalAtOnce) {
  ExpectEachRefusesAtOnce(kReaders);
}

}  // namespace
