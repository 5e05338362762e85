// A file in place of an effect that is no sound the game plays (another format,
// an absurd rate, far too long): the game tells it once in a box naming the
// file, beeps at each play instead, and plays on exactly as it would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/wave_writer.h"
#include "headless_run.h"

namespace {

namespace fs = std::filesystem;
using headless::ScriptedRun;

constexpr unsigned kLimitSeconds = 120;  // a run that hangs is killed after this
const char* const kTicks = "600";        // enough for dozens of shots and a few hits

// A data folder of the built files with Photon.Wav replaced by `photon`.
std::string MakeData(ScriptedRun& run, const wave_writer::Bytes& photon) {
  fs::path data = headless::LinkBuiltData(run.Dir.Path() / "data");
  fs::remove(data / "Photon.Wav");
  wave_writer::Write(data / "Photon.Wav", photon);
  return data.string();
}

std::string Script() {
  return headless::ReadFile(fs::path(ZORVITES_TEST_DIR) / "headless/games/clear_level.script");
}

TEST(EffectFiles, AnEffectThatCannotBePlayedIsToldOnceAndTheGamePlaysOn) {
  ScriptedRun reference;
  reference.LimitSeconds = kLimitSeconds;
  reference.Start(Script(), {"--ticks", kTicks});
  ASSERT_EQ(reference.Program.ExitStatus, 0) << reference.Program.Stderr;
  ASSERT_TRUE(reference.EventsOf("msgbox").empty());
  ASSERT_GT(reference.EventsOf("sound").size(), 10u);

  using wave_writer::Format;
  wave_writer::Bytes ogg = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  ogg.resize(4400, 0);
  const std::pair<wave_writer::Bytes, std::string> cases[] = {
      {ogg, "it is not a WAV file"},
      {wave_writer::Wav(Format{1, 1, 1, 8}, 4000),
       "its sample rate, 1 Hz, is outside 1000 to 384000 Hz"},
      {wave_writer::Wav(Format{1, 2, 4000, 16}, 31 * 4000), "it lasts longer than 30 seconds"},
  };
  for (const auto& [photon, why] : cases) {
    SCOPED_TRACE(why);
    ScriptedRun run;
    run.LimitSeconds = kLimitSeconds;
    run.Start(Script(), {"--data-dir", MakeData(run, photon), "--ticks", kTicks});
    ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;  // -1: killed
    EXPECT_EQ(run.State, reference.State);
    // The events are the same, with the one box after the first shot's sound.
    std::vector<std::string> expected = reference.Events;
    auto shot = std::find_if(expected.begin(), expected.end(), [](const std::string& line) {
      return line.find(" sound Photon.Wav") != std::string::npos;
    });
    ASSERT_NE(shot, expected.end());
    std::string tick = shot->substr(0, shot->find(' '));
    expected.insert(shot + 1, tick +
                                  " msgbox Zorvites | The sound file \"Photon.Wav\" cannot be "
                                  "played: " +
                                  why + ".");
    EXPECT_EQ(run.Events, expected);
  }
}

}  // namespace
