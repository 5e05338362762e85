// The real window's readers of outside data (the sound font the synthesizer
// loads, the window's icon), handed a pipe or a file far larger than its kind
// allows: each gives its usual refusal at once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/refused_inputs.h"
#include "host/resource.h"
#include "host/sdl/dialog_bitmaps.h"
#include "host/sdl/midi_synth.h"

namespace {

using refused_inputs::DataReaders;
using refused_inputs::Reader;

void NoEnd(uint64_t) {}

const std::vector<Reader> kReaders = {
    {"sound font, loaded",
     [](const std::string& path, image_files::RecordingBackend*) {
       host::sdl::MidiSynth synth(&NoEnd);
       std::string error;
       return synth.Open(path, 44100, &error) ? "loaded" : error;
     },
     [](const std::string& path) {
       return "cannot load the sound font '" + path + "': it is a pipe, not a file";
     },
     [](const std::string& path) {
       return "cannot load the sound font '" + path + "': the file is larger than 2048 MB";
     }},
    {"window icon",
     [](const std::string& path, image_files::RecordingBackend*) {
       BITMAP_RESOURCE icon{1, path.c_str(), nullptr, 0};
       SDL_Surface* image = host::sdl::LoadBitmapResource(icon);
       if (image) SDL_FreeSurface(image);
       return image ? std::string("loaded") : std::string(SDL_GetError());
     },
     [](const std::string& path) { return "cannot read '" + path + "': it is a pipe, not a file"; },
     [](const std::string& path) {
       return "cannot read '" + path + "': the file is larger than 64 MB";
     }},
};

TEST_F(DataReaders, TheSoundFontAndTheWindowIconRefuseAPipeOrAHugeFileAtOnce) {
  ExpectEachRefusesAtOnce(kReaders);
}

}  // namespace
