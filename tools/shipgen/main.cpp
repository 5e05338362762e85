// shipgen: builds the title screen's ship model, checks it against the
// renderer's rules and writes it as Ship.3-d into the folder named on the
// command line; with --preview it also draws it turning, as a PPM picture.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/shipgen/check.h"
#include "tools/shipgen/preview.h"
#include "tools/shipgen/ship.h"
#include "tools/shipgen/writer.h"

int main(int argc, char** argv) {
  bool usage = argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--preview") == 0);
  if (usage) {
    std::fprintf(stderr, "usage: shipgen OUTPUT-DIR [--preview PICTURE.ppm]\n");
    return 2;
  }
  Model ship = BuildShip();
  std::vector<std::string> problems = CheckModel(ship);
  for (const std::string& problem : problems)
    std::fprintf(stderr, "shipgen: %s\n", problem.c_str());
  if (!problems.empty()) {
    std::fprintf(stderr, "shipgen: the ship model breaks %zu rule(s); nothing written\n",
                 problems.size());
    return 1;
  }
  std::string error;
  if (!WriteModel(ship, std::string(argv[1]) + "/Ship.3-d", &error) ||
      (argc == 4 && !WritePreview(ship, argv[3], &error))) {
    std::fprintf(stderr, "shipgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
