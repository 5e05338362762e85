// Between image titles and file names: titles made safe and unique as file
// names, and titles taken back from file names.
#pragma once

#include <string>
#include <vector>

// One file name (without extension) per title: '/', '\' and control
// characters become '_', a leading '.' becomes '_', an empty title becomes
// "untitled", and names equal without regard to case get "~2", "~3", ...
std::vector<std::string> SafeFileNames(const std::vector<std::string>& titles);

// The title a file stands for: its name without folder and without a ".png"
// extension (in any case).
std::string TitleFromPath(const std::string& path);
