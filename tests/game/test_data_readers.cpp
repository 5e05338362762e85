// The game's readers of outside data (sprite packs, bitmaps, the ship's model),
// handed a pipe or a file far larger than its kind allows: each gives its usual
// refusal at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/refused_inputs.h"
#include "gfx/MEMDC.h"
#include "render3d/LOADPOLY.h"

namespace {

using refused_inputs::DataReaders;
using refused_inputs::Joined;
using refused_inputs::Reader;

const std::vector<Reader> kReaders = {
    {"sprite pack",
     [](const std::string& path, image_files::RecordingBackend* backend) {
       MEM_DC dc(4, 4);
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
     [](const std::string& path, image_files::RecordingBackend* backend) {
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
     [](const std::string& path, image_files::RecordingBackend* backend) {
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
     [](const std::string& path, image_files::RecordingBackend* backend) {
       FreeObject(LoadObject(path.c_str()));
       return Joined(backend->Boxes);
     },
     [](const std::string& path) { return "Error | Could Not Open File:  " + path + "\n"; },
     [](const std::string& path) { return "Error | Could Not Open File:  " + path + "\n"; }},
};

TEST_F(DataReaders, PacksBitmapsAndModelsRefuseAPipeOrAHugeFileAtOnce) {
  ExpectEachRefusesAtOnce(kReaders);
}

}  // namespace
