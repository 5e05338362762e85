// Where the game's data files are: the data directory the program runs in, and
// names matched there without regard to case.
#pragma once

#include <string>

namespace host {

// `path` made absolute against the working directory; empty stays empty.
std::string AbsolutePath(const std::string& path);

// Finds the data directory (--data-dir, $ZORVITES_DATA, the working directory,
// data/ beside the program, the installed share directory relative to the
// program, then at its configured path: the first that holds the packs) and
// changes into it. When none does, the program goes on in the folder the user
// named, if it exists, else in the working directory, and the text returned
// names every place looked and what it lacks: the caller tells it to the
// player at once. Empty when the data directory was found.
std::string EnterDataDir(const std::string& dataDirOption);

// Whether start-up found no data directory (and so told the player that the
// data folder lacks the game's files); from then on a data file that is
// missing has been told of.
bool DataFilesReportedMissing();

// The entry of `directory` named `name` without regard to case: `name` itself
// when it exists, else the first matching entry, else empty.
std::string FindEntryNoCase(const std::string& directory, const std::string& name);

}  // namespace host
