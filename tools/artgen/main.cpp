// artgen: writes every picture the game reads into the folder named on the
// command line; with --preview it also writes PNG previews of them.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/artgen/art.h"
#include "tools/artgen/preview.h"

int main(int argc, char** argv) {
  bool usage = argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--preview") == 0);
  if (usage) {
    std::fprintf(stderr, "usage: artgen OUTPUT-DIR [--preview PREVIEW-DIR]\n");
    return 2;
  }
  std::string error;
  if (!MakeSpritePacks(argv[1], &error) || !MakeScenes(argv[1], &error) ||
      !MakeBannerAndIcon(argv[1], &error) ||
      (argc == 4 && !WritePreviews(argv[1], argv[3], &error))) {
    std::fprintf(stderr, "artgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
