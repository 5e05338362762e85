// A few parsed songs, each with the identity its file had when it was read.
#include "host/sound/song_cache.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/platform/data_file.h"

namespace host {
namespace {

struct KeptSong {
  std::string Path;
  DataFileIdentity File;  // taken before the read: a change during it reads the file again
  std::shared_ptr<const MidiSong> Song;
  uint64_t LastUse = 0;
};

struct SongCache {
  std::vector<KeptSong> Songs;
  uint64_t Uses = 0;
};

SongCache& Cache() {
  static auto* cache = new SongCache;
  return *cache;
}

void Forget(const std::string& path) {
  std::vector<KeptSong>& songs = Cache().Songs;
  songs.erase(std::remove_if(songs.begin(), songs.end(),
                             [&](const KeptSong& kept) { return kept.Path == path; }),
              songs.end());
}

void Keep(KeptSong kept) {
  std::vector<KeptSong>& songs = Cache().Songs;
  if (songs.size() >= kSongsKept) {
    songs.erase(std::min_element(songs.begin(), songs.end(), [](const auto& a, const auto& b) {
      return a.LastUse < b.LastUse;
    }));
  }
  songs.push_back(std::move(kept));
}

}  // namespace

std::shared_ptr<const MidiSong> LoadSong(const std::string& path, MidiFileStatus* status,
                                         std::string* why) {
  SongCache& cache = Cache();
  DataFileIdentity now = IdentityOf(path);
  for (KeptSong& kept : cache.Songs) {
    if (kept.Path == path && kept.File == now && now.Present) {
      kept.LastUse = ++cache.Uses;
      *status = MidiFileStatus::Ok;
      return kept.Song;
    }
  }
  Forget(path);
  auto song = std::make_shared<MidiSong>();
  *status = ReadMidiFile(path, song.get(), why);
  if (*status != MidiFileStatus::Ok) return nullptr;
  Keep(KeptSong{path, now, song, ++cache.Uses});
  return song;
}

void ForgetSongs() { Cache().Songs.clear(); }

}  // namespace host
