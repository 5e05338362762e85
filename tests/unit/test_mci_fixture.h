// What the sequencer tests share: a backend with a MIDI device whose clock the
// test moves, tune files in a scratch folder, and the notifications read back
// from the message queue.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/services/message_queue.h"
#include "host/sound/mci.h"
#include "host/window.h"
#include "midi_writer.h"
#include "unit/test_host_backend.h"

namespace mci_test {

// A host with a synthesizer that nobody hears: plays are timed by the clock
// unless Timed is set, when the test reports their end itself.
class MusicBackend : public testing_host::TestBackend {
 public:
  bool Midi = true;
  bool Timed = false;
  int Beeps = 0;
  int Stops = 0;
  std::vector<uint64_t> Starts;  // play ids
  std::vector<uint64_t> StartedFrom;
  std::vector<std::shared_ptr<const host::MidiSong>> Songs;  // as each play was handed it

  bool MidiAvailable() override { return Midi; }
  void Beep(UINT) override { ++Beeps; }
  bool StartMusic(std::shared_ptr<const host::MidiSong> song, uint64_t fromUs,
                  uint64_t playId) override {
    Songs.push_back(std::move(song));
    Starts.push_back(playId);
    StartedFrom.push_back(fromUs);
    return Timed;
  }
  void StopMusic() override { ++Stops; }
};

struct Notification {
  HWND Window;
  WPARAM Code;
  LPARAM Device;
  bool operator==(const Notification& o) const {
    return Window == o.Window && Code == o.Code && Device == o.Device;
  }
};

inline std::ostream& operator<<(std::ostream& out, const Notification& n) {
  return out << "{" << n.Window << ", code " << n.Code << ", device " << n.Device << "}";
}

// A scratch folder holding tunes, made the working directory for the test.
class Sequencer : public ::testing::Test {
 protected:
  HWND Window = reinterpret_cast<HWND>(uintptr_t(0x5EC));
  MusicBackend* Backend = nullptr;
  std::filesystem::path Dir;

  void SetUp() override {
    auto backend = std::make_unique<MusicBackend>();
    Backend = backend.get();
    host::SetActiveBackend(std::move(backend));
    host::ResetQueue();
    Dir = std::filesystem::temp_directory_path() /
          ("zorvites-mci-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dir / "MUSIC");
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(Dir);
  }
  void TearDown() override {
    host::ResetSequencer();
    host::ResetQueue();
    host::SetActiveBackend(nullptr);
    std::filesystem::current_path(oldDir_);
    std::filesystem::remove_all(Dir);
  }

  // Writes a tune of `lengthMs` under `name` in the scratch folder.
  std::string Tune(const std::string& name, uint32_t lengthMs) {
    midi_writer::Write(Dir / name, midi_writer::Tune(lengthMs));
    return name;
  }

  // Opens `file`; returns the device id, or 0 with the error in *error.
  MCIDEVICEID Open(const std::string& file, MCIERROR* error = nullptr) {
    MCI_OPEN_PARMS open{};
    open.lpstrDeviceType = "sequencer";
    open.lpstrElementName = file.c_str();
    MCIERROR result = mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, &open);
    if (error) *error = result;
    return result ? 0 : open.wDeviceID;
  }
  MCIERROR Play(MCIDEVICEID device, bool notify = true) {
    MCI_PLAY_PARMS play{reinterpret_cast<uintptr_t>(Window), 0, 0};
    return mciSendCommandA(device, MCI_PLAY, notify ? MCI_NOTIFY : 0, &play);
  }
  MCIERROR Send(MCIDEVICEID device, UINT command) {
    MCI_GENERIC_PARMS generic{};
    return mciSendCommandA(device, command, MCI_WAIT, &generic);
  }

  // Moves the clock to `ms` and takes every notification waiting then.
  std::vector<Notification> At(DWORD ms) {
    Backend->Now = ms;
    std::vector<Notification> found;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, MM_MCINOTIFY, MM_MCINOTIFY, PM_REMOVE)) {
      found.push_back({msg.hwnd, msg.wParam, msg.lParam});
    }
    return found;
  }
  std::vector<Notification> One(WPARAM code, MCIDEVICEID device) {
    return {Notification{Window, code, LPARAM(device)}};
  }

 private:
  std::filesystem::path oldDir_;
};

}  // namespace mci_test
