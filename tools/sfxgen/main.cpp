// sfxgen: writes the game's five sound effects as WAV files into the folder
// named on the command line.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/sfxgen/effects.h"

namespace {

struct EffectFile {
  const char* Name;
  Samples (*Make)();
};

// The names exactly as the game asks for them.
constexpr EffectFile kFiles[] = {
    {"Photon.Wav", Photon},   {"Pop.Wav", Pop},   {"Splat.wav", Splat},
    {"Explode.Wav", Explode}, {"Free.Wav", Free},
};

bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "sfxgen: %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) {
    std::fprintf(stderr, "sfxgen: %s: could not write the whole file\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sfxgen OUTPUT-DIR\n");
    return 2;
  }
  for (const EffectFile& effect : kFiles) {
    if (!Write(std::string(argv[1]) + "/" + effect.Name, WavBytes(effect.Make()))) return 1;
  }
  return 0;
}
