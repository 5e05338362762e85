// icongen: writes the game's icon, the purple alien of the window icon, as
// PNG files for the desktop's icon theme: DIR/NxN/zorvites.png for each size N.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "formats/png_writer.h"
#include "tools/artgen/art.h"

namespace {

// Makes the output folder, then takes the size arguments in turn: each is parsed, given its own
// NxN folder and rendered into one PNG. The first failure ends the run, so icons already written
// for earlier sizes stay on disk. Exit code 2 means bad arguments, 1 a folder or file that could
// not be written.
bool MakeDirectory(const std::string& path, std::string* error) {
  // mkdir makes one level only, so the parent must exist. A path that already exists counts as
  // success, which allows repeated runs.
  if (mkdir(path.c_str(), 0755) == 0 || errno == EEXIST) return true;
  *error = "cannot make " + path + ": " + std::strerror(errno);
  return false;
}

bool WriteIcon(const std::string& path, int size, std::string* error) {
  std::vector<uint8_t> rgba = IconRgba(size);
  host::PNG_PICTURE picture;
  picture.Width = size;
  picture.Height = size;
  picture.Kind = host::PngPixels::Rgba;
  picture.Pixels = rgba.data();
  if (host::WritePng(path, picture, error)) return true;
  *error = "cannot write " + path + ": " + *error;
  return false;
}

bool ParseSize(const char* text, int* size) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  // Rejects text without a number, trailing characters as in "64px", and values out of range.
  // strtol clamps an overflowing number to a limit of long, so the range test catches that too.
  if (end == text || *end != '\0' || value < 8 || value > 1024) return false;
  *size = static_cast<int>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: icongen OUTPUT-DIR SIZE...\n");
    return 2;
  }
  std::string dir = argv[1], error;
  if (!MakeDirectory(dir, &error)) {
    std::fprintf(stderr, "icongen: %s\n", error.c_str());
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    int size = 0;
    if (!ParseSize(argv[i], &size)) {
      std::fprintf(stderr, "icongen: '%s' is not a size from 8 to 1024\n", argv[i]);
      return 2;
    }
    std::string folder = dir + "/" + std::to_string(size) + "x" + std::to_string(size);
    if (!MakeDirectory(folder, &error) || !WriteIcon(folder + "/zorvites.png", size, &error)) {
      std::fprintf(stderr, "icongen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
