// icongen: writes the game's icon, the purple alien of the window icon, as
// PNG files for the desktop's icon theme: DIR/NxN/zorvites.png for each size N.
#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/artgen/art.h"

namespace {

// Writes `rgba` (size x size, four bytes per pixel) as an RGBA PNG; on failure
// returns false with the reason in *error.
bool WriteRgbaPng(const std::string& path, int size, const std::vector<uint8_t>& rgba,
                  std::string* error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info;
  if (ok && setjmp(png_jmpbuf(png))) ok = false;  // libpng reports errors by longjmp
  else if (ok) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y) {
      png_write_row(png, const_cast<png_bytep>(&rgba[static_cast<size_t>(y) * size * 4]));
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0) ok = false;
  if (!ok) *error = "cannot write " + path;
  return ok;
}

bool MakeDirectory(const std::string& path, std::string* error) {
  if (mkdir(path.c_str(), 0755) == 0 || errno == EEXIST) return true;
  *error = "cannot make " + path + ": " + std::strerror(errno);
  return false;
}

bool ParseSize(const char* text, int* size) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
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
    if (!MakeDirectory(folder, &error) ||
        !WriteRgbaPng(folder + "/zorvites.png", size, IconRgba(size), &error)) {
      std::fprintf(stderr, "icongen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
