// The sprite-pack tool for modders: list a pack, extract its images to
// indexed PNG files, and build a pack from indexed PNG files. Each command
// writes its report to `out` and its errors to `err` and returns the exit status.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Titles, sizes and palette size of every image.
int ZrkList(const std::string& pack, std::ostream& out, std::ostream& err);

// Each image to DIR/<title>.png with the pack's palette; the names written
// are printed one a line, in pack order.
int ZrkExtract(const std::string& pack, const std::string& dir, std::ostream& out,
               std::ostream& err);

// A pack of the given PNG files, in the given order, titled by their file
// names, all sharing the first file's palette.
int ZrkBuild(const std::string& pack, const std::vector<std::string>& pngs, std::ostream& out,
             std::ostream& err);

// The command line: zrk list|extract|build ...; 2 for a wrong command line.
int ZrkMain(int argc, char** argv, std::ostream& out, std::ostream& err);
