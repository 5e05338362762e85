// Every reader of outside data, handed a pipe or a file far larger than its
// kind allows: each gives its usual refusal at once, never waiting on the pipe
// nor reading the large file.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "gfx/MEMDC.h"
#include "host/comforts/screenshot.h"
#include "host/headless/script.h"
#include "host/mmsystem.h"
#include "host/resource.h"
#include "host/sdl/dialog_bitmaps.h"
#include "host/sdl/midi_synth.h"
#include "host/settings/profile_store.h"
#include "host/sound/mci.h"
#include "host/sound/midi_file.h"
#include "render3d/LOADPOLY.h"
#include "unit/bounded_call.h"
#include "unit/test_dib_fixtures.h"

namespace {

namespace fs = std::filesystem;

// Each line ends in a newline, the last one too, so one box gives "title | text\n" and no box
// gives "". The expected texts of the readers that show boxes therefore end in "\n", and a second
// box would fail the comparison.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// MidiSynth takes a callback when it is made. It can stay empty here because the synthesizer only
// opens a font and is never given a tune to play.
void NoEnd(uint64_t) {}

// A reader and the outcome it gives for a pipe and for a huge file at `path`.
struct Reader {
  const char* Name;
  // Runs inside bounded::Run and returns the whole outcome as text, so that boxes, status codes
  // and error strings can be compared in one way.
  std::function<std::string(const std::string& path, dib_fixtures::RecordingBackend*)> Read;
  // Takes the path because many refusals quote it, and the path is not known until the test has
  // made its folder.
  std::function<std::string(const std::string& path)> ForPipe;
  std::function<std::string(const std::string& path)> ForHuge;
};

// Makes an expectation that ignores the path, for readers whose outcome does not quote it. The
// text is captured by value, so the returned function stays usable after the argument is gone.
std::function<std::string(const std::string&)> Same(std::string text) {
  return [text](const std::string&) { return text; };
}

const Reader kReaders[] = {
    {"sprite pack",
     [](const std::string& path, dib_fixtures::RecordingBackend* backend) {
       MEM_DC dc(4, 4);
       // The result goes straight to the matching free function, since only the box shown to the
       // user counts as the outcome.
       FreeSpriteArray(dc.LoadSprites(path.c_str()));
       return Joined(backend->Boxes);
     },
     [](const std::string& path) {
       return "Error Loading Sprites... | Could Not Read " + path + ": it is a pipe, not a file!\n";
     },
     [](const std::string& path) {
       return "Error Loading Sprites... | Could Not Read " + path +
              ": the file is larger than 64 MB!\n";
     }},
    {"sprite",
     [](const std::string& path, dib_fixtures::RecordingBackend* backend) {
       MEM_DC dc(4, 4);
       dc.LoadSprite(path.c_str(), "Hero");
       return Joined(backend->Boxes);
     },
     [](const std::string& path) {
       return "Error Loading Sprite... | Could Not Read " + path + ": it is a pipe, not a file!\n";
     },
     [](const std::string& path) {
       return "Error Loading Sprite... | Could Not Read " + path +
              ": the file is larger than 64 MB!\n";
     }},
    {"bitmap",
     [](const std::string& path, dib_fixtures::RecordingBackend* backend) {
       MEM_DC dc(4, 4);
       dc.LoadBitmapA(path.c_str());
       return Joined(backend->Boxes);
     },
     [](const std::string& path) {
       return "Error Loading Bitmap... | Could Not Read " + path + ": it is a pipe, not a file!\n";
     },
     [](const std::string& path) {
       return "Error Loading Bitmap... | Could Not Read " + path +
              ": the file is larger than 64 MB!\n";
     }},
    {"model",
     [](const std::string& path, dib_fixtures::RecordingBackend* backend) {
       // The model loader's box gives no reason, so the pipe and the huge file share one expected
       // text. This row shows that the loader refuses both, but not on what ground.
       FreeObject(LoadObject(path.c_str()));
       return Joined(backend->Boxes);
     },
     [](const std::string& path) { return "Error | Could Not Open File:  " + path + "\n"; },
     [](const std::string& path) { return "Error | Could Not Open File:  " + path + "\n"; }},
    {"tune",
     [](const std::string& path, dib_fixtures::RecordingBackend*) {
       host::MidiSong song;
       std::string why;
       host::MidiFileStatus status = host::ReadMidiFile(path, &song, &why);
       // The status and the wording are both in the outcome, so a right reason under the wrong
       // status fails as well.
       return std::to_string(int(status)) + " " + why;
     },
     Same(std::to_string(int(host::MidiFileStatus::Unreadable)) + " it is a pipe, not a file"),
     Same(std::to_string(int(host::MidiFileStatus::TooLarge)) + " the file is larger than 16 MB")},
    {"script",
     [](const std::string& path, dib_fixtures::RecordingBackend*) {
       std::vector<host::ScriptCommand> commands;
       host::ScriptError error;
       host::LoadScript(path, &commands, &error);
       // The return value is left out. The formatted error is what gets compared, so a load that
       // wrongly succeeded would show up as a different text.
       return host::FormatScriptError(error);
     },
     [](const std::string& path) {
       return "script:0: cannot read '" + path + "': it is a pipe, not a file";
     },
     [](const std::string& path) {
       return "script:0: cannot read '" + path + "': the file is larger than 64 MB";
     }},
    {"settings file",
     [](const std::string& path, dib_fixtures::RecordingBackend*) {
       std::string text, reason;
       host::ProfileRead read = host::ReadProfileFile(path, &text, &reason);
       return std::to_string(int(read)) + " " + std::to_string(text.size()) + " " + reason;
     },
     Same(std::to_string(int(host::ProfileRead::Failed)) + " 0 it is a pipe, not a regular file"),
     Same(std::to_string(int(host::ProfileRead::TooLong)) + " " +
          std::to_string(host::kProfileMaxFile) + " ")},
    {"sound font, chosen",
     [](const std::string& path, dib_fixtures::RecordingBackend*) {
       setenv("ZORVITES_SOUNDFONT", path.c_str(), 1);
       // The choice may fall on some other font or on none, depending on the machine, so the row
       // only asks whether the given path was taken.
       std::string chosen = host::SoundFontPath();
       unsetenv("ZORVITES_SOUNDFONT");
       return chosen == path ? "chosen" : "passed over";
     },
     Same("passed over"), Same("passed over")},
    {"sound font, loaded",
     [](const std::string& path, dib_fixtures::RecordingBackend*) {
       host::sdl::MidiSynth synth(&NoEnd);
       std::string error;
       // Opens the font directly, without SoundFontPath, so the loader's own refusal is seen even
       // though the choice would have passed the file over.
       return synth.Open(path, 44100, &error) ? "loaded" : error;
     },
     [](const std::string& path) {
       return "cannot load the sound font '" + path + "': it is a pipe, not a file";
     },
     [](const std::string& path) {
       return "cannot load the sound font '" + path + "': the file is larger than 2048 MB";
     }},
    {"sound effect",
     [](const std::string& path, dib_fixtures::RecordingBackend* backend) {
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
    {"window icon",
     [](const std::string& path, dib_fixtures::RecordingBackend*) {
       BITMAP_RESOURCE icon{1, path.c_str(), nullptr, 0};
       SDL_Surface* image = host::sdl::LoadBitmapResource(icon);
       if (image) SDL_FreeSurface(image);
       // The pointer is only tested here, not followed, as the surface is already freed.
       // SDL_GetError returns SDL's own buffer, so the text is copied into a string.
       return image ? std::string("loaded") : std::string(SDL_GetError());
     },
     [](const std::string& path) { return "cannot read '" + path + "': it is a pipe, not a file"; },
     [](const std::string& path) {
       return "cannot read '" + path + "': the file is larger than 64 MB";
     }},
    {"user folders",
     [](const std::string& path, dib_fixtures::RecordingBackend*) {
       fs::path config = fs::path(path).parent_path() / "xdg";
       fs::create_directories(config);
       // This reader looks for a fixed name in the configuration folder, so the pipe or huge file
       // is put behind a link of that name.
       fs::create_symlink(path, config / "user-dirs.dirs");
       setenv("XDG_CONFIG_HOME", config.c_str(), 1);
       setenv("HOME", fs::path(path).parent_path().c_str(), 1);
       std::string error;
       std::string folder = host::ScreenshotFolder(&error);
       // Removes the link and not its target. Without this, the second path would throw in
       // create_symlink because the name is already taken.
       fs::remove_all(config);
       return folder.empty() ? error : "found";
     },
     Same("found"), Same("found")},
};

// 4 << 30 is 4096 MB, above the highest limit in the table, the sound font's 2048 MB. The cast
// comes before the shift because the result does not fit in an int.
constexpr off_t kHuge = off_t(4) << 30;  // sparse: takes no room on the disk

class DataReaders : public dib_fixtures::LoaderTest {};

TEST_F(DataReaders, APipeOrAHugeFileGetsTheUsualRefusalAtOnce) {
  std::string pipe = (Dir / "Pipe.dat").string();
  // Nobody opens the pipe for writing, so a reader that opened it in the ordinary blocking way
  // would wait forever.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::string huge = Write("Huge.dat", {});
  // Extends the empty file to its full size without writing any data.
  ASSERT_EQ(truncate(huge.c_str(), kHuge), 0);
  for (const Reader& reader : kReaders) {
    for (const std::string& path : {pipe, huge}) {
      SCOPED_TRACE(std::string(reader.Name) + " " + path);
      // Keeps boxes from an earlier reader out of this one's outcome.
      Backend->Boxes.clear();
      bounded::Outcome outcome = bounded::Run([&] { return reader.Read(path, Backend); });
      EXPECT_TRUE(outcome.Finished) << "the reader did not end";
      // Goes on to the next path instead of stopping the test, so one stuck reader does not hide
      // the results of the others.
      if (!outcome.Finished) continue;
      EXPECT_EQ(outcome.Text, path == pipe ? reader.ForPipe(path) : reader.ForHuge(path));
    }
  }
}

}  // namespace
