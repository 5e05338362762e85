// The tunes read in this run, kept while their files stay unchanged, so that a
// tune the game opens again at every end is read and parsed once. Main thread
// only. Internal to host/sound/.
#pragma once

#include <memory>
#include <string>

#include "host/sound/midi_file.h"

namespace host {

// The most songs kept: the game's three tunes and one more.
constexpr size_t kSongsKept = 4;

// The song in the file at `path` (a path to open as it stands). A file read
// before under this path that is still the same file with the same size and
// time stamp (its DataFileIdentity) gives the song parsed then; any other is
// read and parsed, and its song kept in place of the one used longest ago.
// On failure returns null with *status (and *why, when not null) saying why,
// and keeps nothing for the path.
std::shared_ptr<const MidiSong> LoadSong(const std::string& path, MidiFileStatus* status,
                                         std::string* why = nullptr);

// Lets go of every song kept.
void ForgetSongs();

}  // namespace host
