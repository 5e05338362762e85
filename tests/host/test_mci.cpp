// The sequencer's commands: a play that reaches its end notifies success once
// and at once; a stop, close, pause or another play reports otherwise; every
// failure has its own code and text, and is recorded.
#include <algorithm>
#include <cstring>
#include <set>
#include <thread>

#include "fixtures/midi_device.h"

namespace {

using mci_test::Notification;
using mci_test::Sequencer;

TEST_F(Sequencer, PlayToTheEndNotifiesSuccessWithTheDeviceId) {
  MCIDEVICEID device = Open(Tune("tune.mid", 300));
  ASSERT_NE(device, 0u);
  Backend->Now = 1000;
  ASSERT_EQ(Play(device), 0u);
  EXPECT_TRUE(At(1299).empty());
  EXPECT_EQ(At(1300), One(MCI_NOTIFY_SUCCESSFUL, device));
  EXPECT_TRUE(At(5000).empty()) << "one notification per play";
  EXPECT_EQ(Backend->Events, (std::vector<std::string>{"mci open tune.mid", "mci play"}));
  EXPECT_EQ(Send(device, MCI_CLOSE), 0u);
  EXPECT_TRUE(At(6000).empty()) << "a play that has ended owes nothing";
}

TEST_F(Sequencer, StopAndCloseReportTheirPlayAborted) {
  MCIDEVICEID device = Open(Tune("tune.mid", 300));
  Play(device);
  EXPECT_EQ(Send(device, MCI_STOP), 0u);
  EXPECT_EQ(At(100), One(MCI_NOTIFY_ABORTED, device));
  EXPECT_TRUE(At(1000).empty()) << "a stopped play never ends by itself";
  EXPECT_EQ(Send(device, MCI_CLOSE), 0u);
  EXPECT_TRUE(At(1100).empty());

  MCIDEVICEID second = Open("tune.mid");
  Play(second);
  EXPECT_EQ(Send(second, MCI_CLOSE), 0u);
  EXPECT_EQ(At(1200), One(MCI_NOTIFY_ABORTED, second));
  EXPECT_NE(second, device) << "a new open gives a new id";
  EXPECT_EQ(Send(second, MCI_STOP), host::MciInvalidDevice) << "closed";
}

TEST_F(Sequencer, ANewPlaySupersedesTheNotificationOwed) {
  MCIDEVICEID device = Open(Tune("tune.mid", 300));
  Play(device);
  Backend->Now = 100;
  Play(device);  // goes on where it is
  EXPECT_EQ(At(100), One(MCI_NOTIFY_SUPERSEDED, device));
  EXPECT_EQ(At(300), One(MCI_NOTIFY_SUCCESSFUL, device));
  EXPECT_EQ(Backend->Starts.size(), 1u);
}

TEST_F(Sequencer, PlayingAnotherDeviceAbortsTheOneSounding) {
  MCIDEVICEID first = Open(Tune("a.mid", 300));
  MCIDEVICEID second = Open(Tune("b.mid", 500));
  Play(first);
  Play(second);
  EXPECT_EQ(At(0), One(MCI_NOTIFY_ABORTED, first));
  EXPECT_EQ(At(500), One(MCI_NOTIFY_SUCCESSFUL, second));
}

TEST_F(Sequencer, PauseKeepsThePositionAndTheNotification) {
  MCIDEVICEID device = Open(Tune("tune.mid", 300));
  Play(device);
  Backend->Now = 100;
  EXPECT_EQ(Send(device, MCI_PAUSE), 0u);
  EXPECT_TRUE(At(2000).empty());
  EXPECT_EQ(Send(device, MCI_RESUME), 0u);
  EXPECT_EQ(Backend->StartedFrom.back(), 100000u);
  EXPECT_TRUE(At(2199).empty());
  EXPECT_EQ(At(2200), One(MCI_NOTIFY_SUCCESSFUL, device));
  // Paused, then stopped: the play is reported aborted.
  Play(device);  // from the end: ends at the next millisecond
  EXPECT_EQ(At(2201), One(MCI_NOTIFY_SUCCESSFUL, device));
  Send(device, MCI_CLOSE);
  device = Open("tune.mid");
  Play(device);
  Send(device, MCI_PAUSE);
  Send(device, MCI_STOP);
  EXPECT_EQ(At(2300), One(MCI_NOTIFY_ABORTED, device));
}

// A backend that times the play reports its end from its own thread; a report
// for a play that has since been stopped is ignored.
TEST_F(Sequencer, BackendTimedPlaysEndWhenTheBackendSays) {
  Backend->Timed = true;
  MCIDEVICEID device = Open(Tune("tune.mid", 300));
  Play(device);
  EXPECT_TRUE(At(10000).empty()) << "the clock does not end a play the backend times";
  uint64_t playId = Backend->Starts.back();
  std::thread([playId] { host::MusicPlayedToEnd(playId); }).join();
  EXPECT_EQ(At(10000), One(MCI_NOTIFY_SUCCESSFUL, device));
  host::MusicPlayedToEnd(playId);
  EXPECT_TRUE(At(10000).empty());

  Play(device);
  uint64_t stale = Backend->Starts.back();
  Send(device, MCI_STOP);
  EXPECT_EQ(Backend->Stops, 1);
  EXPECT_EQ(At(10000), One(MCI_NOTIFY_ABORTED, device));
  host::MusicPlayedToEnd(stale);
  EXPECT_TRUE(At(10000).empty());
}

struct ErrorCase {
  const char* Name;
  MCIERROR Expected;
};

TEST_F(Sequencer, EveryFailureHasItsCodeTextAndEventLine) {
  Tune("tune.mid", 100);
  midi_writer::Write(Dir / "text.mid", {'h', 'e', 'l', 'l', 'o'});
  midi_writer::Bytes damaged = midi_writer::Tune(100);
  damaged.resize(damaged.size() - 3);
  midi_writer::Write(Dir / "damaged.mid", damaged);
  midi_writer::Write(Dir / "patterns.mid", midi_writer::File(2, 96, {midi_writer::Track().End()}));

  MCIERROR error = 0;
  EXPECT_EQ((Open("missing.mid", &error), error), host::MciFileNotFound);
  EXPECT_EQ((Open("text.mid", &error), error), host::MciNotMidiFile);
  EXPECT_EQ((Open("damaged.mid", &error), error), host::MciDamagedFile);
  EXPECT_EQ((Open("patterns.mid", &error), error), host::MciUnsupportedFile);
  EXPECT_EQ((Open("MUSIC", &error), error), host::MciFileUnreadable);

  MCI_OPEN_PARMS open{};
  open.lpstrDeviceType = "waveaudio";
  open.lpstrElementName = "tune.mid";
  EXPECT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, &open),
            host::MciUnknownDeviceType);
  open.lpstrDeviceType = "Sequencer";
  EXPECT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE, &open), host::MciMissingParameter);
  EXPECT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, nullptr),
            host::MciNoParameters);
  EXPECT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_NOTIFY, &open),
            host::MciBadFlags);
  EXPECT_EQ(open.wDeviceID, 0u) << "a failed open writes no id";

  MCIDEVICEID device = Open("tune.mid");
  MCI_PLAY_PARMS play{};
  EXPECT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_NOTIFY | MCI_WAIT, &play), host::MciBadFlags);
  EXPECT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_NOTIFY, nullptr), host::MciNoParameters);
  EXPECT_EQ(mciSendCommandA(device, 0x0999, 0, nullptr), host::MciUnknownCommand);
  for (UINT command : {MCI_PLAY, MCI_STOP, MCI_PAUSE, MCI_RESUME, MCI_CLOSE}) {
    EXPECT_EQ(Send(device + 7, command), host::MciInvalidDevice) << command;
    EXPECT_EQ(Send(0, command), host::MciInvalidDevice) << command;
  }
  Backend->Midi = false;
  EXPECT_EQ((Open("tune.mid", &error), error), host::MciNoDevice);
  EXPECT_EQ(midiOutGetNumDevs(), 0u);
  Backend->Midi = true;
  EXPECT_EQ(midiOutGetNumDevs(), 1u);

  auto& events = Backend->Events;
  EXPECT_EQ(events[0], "mci open missing.mid");
  EXPECT_EQ(events[1], "mci error 264 The tune file \"missing.mid\" was not found.");
  EXPECT_NE(std::find(events.begin(), events.end(), "mci command 0x0999"), events.end());
}

TEST(MciErrorText, EveryCodeHasItsOwnTextCutToTheBuffer) {
  std::set<std::string> texts;
  for (DWORD code = 257; code <= 270; ++code) {
    char text[250];
    ASSERT_TRUE(mciGetErrorStringA(code, text, sizeof text)) << code;
    EXPECT_GT(std::strlen(text), 10u) << code;
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 14u);
  char small[8] = "xxxxxxx";
  EXPECT_TRUE(mciGetErrorStringA(host::MciFileNotFound, small, 5));
  EXPECT_STREQ(small, "The ");
  EXPECT_FALSE(mciGetErrorStringA(9999, small, sizeof small));
  EXPECT_STREQ(small, "");
  EXPECT_FALSE(mciGetErrorStringA(host::MciFileNotFound, nullptr, 10));
  EXPECT_FALSE(mciGetErrorStringA(host::MciFileNotFound, small, 0));
}

}  // namespace
