// tunegen: writes the game's three tunes as MIDI files into the folder named
// on the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/tunegen/midi_file.h"
#include "tools/tunegen/song.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tunegen OUTPUT-DIR\n");
    return 2;
  }
  for (const Song& song : {FifthSymphony(), AlienRay(), Ending()}) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!SongBytes(song, &bytes, &error) ||
        !WriteBytes(std::string(argv[1]) + "/" + song.File, bytes, &error)) {
      std::fprintf(stderr, "tunegen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
