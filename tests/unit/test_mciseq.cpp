// MCISEQ as the game drives it: one command per call, every failure shown at
// once in an "MCI Error" box, the device id kept after a failed open; and the
// game's tune changes built on it.
#include "app/Zorvites.h"
#include "app/music.h"
#include "sound/MULTIMEDIA.h"
#include "unit/test_mci_fixture.h"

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
// fails on it and shows its own box.
TEST_F(Seq, AFailedOpenShowsABoxAndThePlayAnother) {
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
  EXPECT_EQ(Take(),
            (Lines{"mci open MUSIC\\AlienRay.Mid", "mci error 264 The tune file was not found.",
                   "msgbox MCI Error | The tune file was not found.", "mci play",
                   "mci error 257 The command names no open sequencer device.",
                   "msgbox MCI Error | The command names no open sequencer device."}));
  EXPECT_EQ(Backend->Beeps, 2);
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
