// A tune the game opens again at every end is read once while its file is
// unchanged: every play is handed the song parsed first. A file that changes
// (its size, its time stamp, or another file put in its place) is read again,
// and only a few songs are kept.
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "fixtures/midi_device.h"
#include "host/sound/midi_file.h"
#include "host/sound/song_cache.h"

namespace {

using mci_test::Sequencer;

class SongCache : public Sequencer {
 protected:
  // Opens, plays and closes `file`; the song the play was handed.
  const host::MidiSong* PlayOnce(const std::string& file) {
    MCIDEVICEID device = Open(file);
    EXPECT_NE(device, 0u) << file;
    if (!device) return nullptr;
    Play(device, false);
    Send(device, MCI_CLOSE);
    return Backend->Songs.back().get();
  }
};

TEST_F(SongCache, ATuneReopenedAtEveryEndIsParsedOnce) {
  const host::MidiSong* first = PlayOnce(Tune("MUSIC/tune.mid", 300));
  for (int restart = 0; restart < 20; ++restart)
    EXPECT_EQ(PlayOnce("MUSIC/TUNE.MID"), first) << "restart " << restart;
  EXPECT_EQ(first->LengthUs, 300000u);
}

TEST_F(SongCache, AChangedFileIsReadAgain) {
  const host::MidiSong* first = PlayOnce(Tune("tune.mid", 300));
  const host::MidiSong* longer = PlayOnce(Tune("tune.mid", 600));
  EXPECT_NE(longer, first);
  EXPECT_EQ(longer->LengthUs, 600000u);
  EXPECT_EQ(PlayOnce("tune.mid"), longer);

  // The same size and time stamp, but another file put in the tune's place.
  struct stat before;
  ASSERT_EQ(stat((Dir / "tune.mid").c_str(), &before), 0);
  Tune("other.mid", 600);
  timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, (Dir / "other.mid").c_str(), times, 0), 0);
  std::filesystem::rename(Dir / "other.mid", Dir / "tune.mid");
  const host::MidiSong* replaced = PlayOnce("tune.mid");
  EXPECT_NE(replaced, longer);

  // Only the time stamp moves on.
  timespec later[2] = {before.st_atim, before.st_mtim};
  later[1].tv_sec += 10;
  ASSERT_EQ(utimensat(AT_FDCWD, (Dir / "tune.mid").c_str(), later, 0), 0);
  EXPECT_NE(PlayOnce("tune.mid"), replaced);
}

TEST_F(SongCache, ADamagedFileIsNotKeptAndItsMendIsRead) {
  const host::MidiSong* first = PlayOnce(Tune("tune.mid", 300));
  midi_writer::Write(Dir / "tune.mid", {'h', 'e', 'l', 'l', 'o'});
  MCIERROR error = 0;
  EXPECT_EQ(Open("tune.mid", &error), 0u);
  EXPECT_EQ(error, host::MciNotMidiFile);
  const host::MidiSong* mended = PlayOnce(Tune("tune.mid", 400));
  EXPECT_NE(mended, first);
  EXPECT_EQ(mended->LengthUs, 400000u);
}

TEST_F(SongCache, OnlyTheSongsUsedLastAreKept) {
  std::vector<const host::MidiSong*> songs;
  for (size_t i = 0; i < host::kSongsKept; ++i)
    songs.push_back(PlayOnce(Tune("tune" + std::to_string(i) + ".mid", 100)));
  EXPECT_EQ(PlayOnce("tune0.mid"), songs[0]);  // tune1.mid is now the one used longest ago
  PlayOnce(Tune("one-more.mid", 100));
  EXPECT_EQ(PlayOnce("tune0.mid"), songs[0]);
  EXPECT_NE(PlayOnce("tune1.mid"), songs[1]) << "let go of, so read again";
}

}  // namespace
