// The pack tool's command line.
#include <iostream>

#include "tools/zrk/zrk_tool.h"

int main(int argc, char** argv) { return ZrkMain(argc, argv, std::cout, std::cerr); }
