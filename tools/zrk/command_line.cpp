// zrk list PACK | zrk extract PACK DIR | zrk build PACK IMAGE.png...
#include <string>

#include "tools/zrk/zrk_tool.h"

namespace {

// Chooses a command by its word and its exact or least argument count, and returns that command's
// result as the exit status. Anything else prints the usage and returns 2, apart from the 1 the
// commands return on failure.
int Usage(std::ostream& err) {
  err << "usage: zrk list PACK\n"
         "       zrk extract PACK DIR\n"
         "       zrk build PACK IMAGE.png...\n";
  return 2;
}

}  // namespace

int ZrkMain(int argc, char** argv, std::ostream& out, std::ostream& err) {
  if (argc < 3) return Usage(err);
  std::string command = argv[1];
  if (command == "list" && argc == 3) return ZrkList(argv[2], out, err);
  if (command == "extract" && argc == 4) return ZrkExtract(argv[2], argv[3], out, err);
  if (command == "build" && argc >= 4)
    return ZrkBuild(argv[2], std::vector<std::string>(argv + 3, argv + argc), out, err);
  return Usage(err);
}
