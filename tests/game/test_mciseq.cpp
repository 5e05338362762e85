// MCISEQ as the game drives it: one command per call, every failure shown at
// once in an "MCI Error" box unless it repeats one told before, the device id
// kept after a failed open; and the game's tune changes built on it.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/Zorvites.h"
#include "app/music.h"
#include "fixtures/midi_device.h"
#include "sound/MULTIMEDIA.h"

namespace {

using mci_test::Sequencer;

typedef std::vector<std::string> Lines;

class Seq : public Sequencer {
 protected:
  // The events since the last call.
  Lines Take() {
    Lines taken = Backend->Events;
    Backend->Events.clear();
    return taken;
  }
};

TEST_F(Seq, ANewObjectHoldsNoDeviceAndTheJukeBoxNamesTheTunes) {
  MCISEQ seq;
  EXPECT_EQ(seq.wDeviceID, 0u);
  EXPECT_EQ(seq.dwReturn, 0u);
  EXPECT_EQ(seq.MciOpenParms.lpstrElementName, nullptr);
  EXPECT_EQ(seq.MciPlayParms.dwCallback, 0u);
  EXPECT_STREQ(JukeBox[0], "MUSIC\\FifthSym.Mid");
  EXPECT_STREQ(JukeBox[1], "MUSIC\\AlienRay.Mid");
  EXPECT_STREQ(JukeBox[2], "MUSIC\\Ending.Mid");
  EXPECT_TRUE(Take().empty()) << "construction sends nothing";
}

TEST_F(Seq, PlayNotifiesTheWindowGiven) {
  Tune("MUSIC/FifthSym.Mid", 200);
  MCISEQ seq;
  seq.OpenMIDI(Window, JukeBox[0]);
  EXPECT_EQ(seq.dwReturn, 0u);
  EXPECT_NE(seq.wDeviceID, 0u);
  EXPECT_EQ(seq.PlayMIDI(Window), 0);
  EXPECT_EQ(At(200), One(MCI_NOTIFY_SUCCESSFUL, seq.wDeviceID));
  EXPECT_EQ(Take(), (Lines{"mci open MUSIC\\FifthSym.Mid", "mci play"}));
  EXPECT_EQ(Backend->Beeps, 0);
}

// A failed open keeps the id of the device before, so the play that follows
// fails on it; the open's box names the file and is the only one. The same
// failure again (a tune change stops, closes, opens and plays) shows nothing
// and does not read the file again; once the file is there it plays.
TEST_F(Seq, AFailedOpenShowsOneBoxAndItsFollowersNone) {
  Tune("MUSIC/FifthSym.Mid", 200);
  MCISEQ seq;
  seq.OpenMIDI(Window, JukeBox[0]);
  UINT before = seq.wDeviceID;
  seq.CloseMIDI(Window);
  Take();
  EXPECT_EQ(seq.OpenMIDI(Window, JukeBox[1]), 0);
  EXPECT_EQ(seq.dwReturn, DWORD(host::MciFileNotFound));
  EXPECT_EQ(seq.wDeviceID, before);
  seq.PlayMIDI(Window);
  EXPECT_EQ(seq.dwReturn, DWORD(host::MciInvalidDevice));
  const std::string notFound = "The tune file \"MUSIC/AlienRay.Mid\" was not found.";
  const std::string noDevice = "mci error 257 The command names no open sequencer device.";
  EXPECT_EQ(Take(), (Lines{"mci open MUSIC\\AlienRay.Mid", "mci error 264 " + notFound,
                           "msgbox MCI Error | " + notFound, "mci play", noDevice}));
  EXPECT_EQ(Backend->Beeps, 1);

  seq.StopMIDI(Window);
  seq.CloseMIDI(Window);
  seq.OpenMIDI(Window, JukeBox[1]);
  EXPECT_EQ(seq.dwReturn, DWORD(host::MciFileNotFound));
  seq.PlayMIDI(Window);
  EXPECT_EQ(Take(),
            (Lines{"mci stop", noDevice, "mci close", noDevice, "mci open MUSIC\\AlienRay.Mid",
                   "mci error 264 " + notFound, "mci play", noDevice}));
  EXPECT_EQ(Backend->Beeps, 1);

  Tune("MUSIC/AlienRay.Mid", 300);
  seq.OpenMIDI(Window, JukeBox[1]);
  seq.PlayMIDI(Window);
  EXPECT_EQ(seq.dwReturn, 0u);
  EXPECT_EQ(Take(), (Lines{"mci open MUSIC\\AlienRay.Mid", "mci play"}));
}

// A damaged tune is read once: opened again while unchanged it is refused from
// memory with the same code and no box, even when its bytes were mended in
// place behind the same time stamp; a tune changed since is read anew.
TEST_F(Seq, ADamagedTuneIsReadAndShownOnce) {
  namespace fs = std::filesystem;
  const fs::path file = Dir / "MUSIC/FifthSym.Mid";
  midi_writer::Bytes sound = midi_writer::Tune(100);
  midi_writer::Bytes damaged = sound;
  damaged[21] += 3;  // the track's length now runs past the end of the file
  midi_writer::Write(file, damaged);
  MCISEQ seq;
  for (int start = 0; start < 3; ++start) {
    seq.OpenMIDI(Window, JukeBox[0]);
    EXPECT_EQ(seq.dwReturn, DWORD(host::MciDamagedFile));
    seq.PlayMIDI(Window);
  }
  Lines boxes;
  for (const std::string& line : Take())
    if (line.rfind("msgbox ", 0) == 0) boxes.push_back(line);
  EXPECT_EQ(boxes, (Lines{"msgbox MCI Error | The MIDI file \"MUSIC/FifthSym.Mid\" is damaged "
                          "and cannot be played."}));
  EXPECT_EQ(Backend->Beeps, 1);

  fs::file_time_type stamp = fs::last_write_time(file);
  std::FILE* out = std::fopen(file.c_str(), "r+b");
  ASSERT_NE(out, nullptr);
  std::fwrite(sound.data(), 1, sound.size(), out);
  std::fclose(out);
  fs::last_write_time(file, stamp);
  seq.OpenMIDI(Window, JukeBox[0]);
  EXPECT_EQ(seq.dwReturn, DWORD(host::MciDamagedFile)) << "not read again";

  fs::last_write_time(file, stamp + std::chrono::seconds(1));
  seq.OpenMIDI(Window, JukeBox[0]);
  EXPECT_EQ(seq.dwReturn, 0u);
  EXPECT_EQ(Backend->Beeps, 1);
}

TEST_F(Seq, EveryCommandReportsItsFailure) {
  MCISEQ seq;
  for (auto command :
       {&MCISEQ::StopMIDI, &MCISEQ::CloseMIDI, &MCISEQ::PauseMIDI, &MCISEQ::ResumeMIDI}) {
    EXPECT_EQ((seq.*command)(Window), 0);
    EXPECT_EQ(seq.dwReturn, DWORD(host::MciInvalidDevice));
  }
  EXPECT_EQ(Backend->Beeps, 4);
  ShowError(12345);
  EXPECT_EQ(Take().back(), "msgbox MCI Error | Unknown Error");
}

class Tunes : public Seq {
 protected:
  void SetUp() override {
    Seq::SetUp();
    Tune("MUSIC/FifthSym.Mid", 200);
    Tune("MUSIC/Ending.Mid", 300);
    MidiDrv = new MCISEQ;
    Music = {};
  }
  void TearDown() override {
    delete MidiDrv;
    MidiDrv = nullptr;
    Music = {};
    Seq::TearDown();
  }
};

TEST_F(Tunes, AChangeStopsAndClosesTheTunePlayingFirst) {
  Music.Capiable = true;
  StartTune(Window, 0);
  EXPECT_EQ(Take(), (Lines{"mci open MUSIC\\FifthSym.Mid", "mci play"}));
  EXPECT_TRUE(Music.Playing);
  StartTune(Window, 2);
  EXPECT_EQ(Take(), (Lines{"mci stop", "mci close", "mci open MUSIC\\Ending.Mid", "mci play"}));
  EXPECT_EQ(Music.Current, 2);
  EXPECT_EQ(At(0).front().Code, WPARAM(MCI_NOTIFY_ABORTED)) << "a change never replays the old";
  EXPECT_EQ(At(300), One(MCI_NOTIFY_SUCCESSFUL, MidiDrv->wDeviceID));
  ReplayTune(Window);
  EXPECT_EQ(Take(), (Lines{"mci close", "mci open MUSIC\\Ending.Mid", "mci play"}));
  EXPECT_EQ(Backend->Beeps, 0);
}

TEST_F(Tunes, WithoutADeviceNothingIsSent) {
  StartTune(Window, 2);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(Music.Playing);
  EXPECT_EQ(Music.Current, 0);
}

}  // namespace
