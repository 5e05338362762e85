// A level start for the tests of the game rules: every game global at a known
// value, a recording host whose clocks the test sets, and one-pixel pictures
// whose palette index tells which picture was drawn at a spot.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Zorvites.h"
#include "app/resource.h"
#include "fixtures/test_backend.h"
#include "host/services/message_queue.h"
#include "host/sound/mci.h"
#include "host/window.h"
#include "sound/MULTIMEDIA.h"

namespace rules_test {

// The mark each picture leaves: its one pixel has this palette index. The
// alien, shield, explosion and bonus packs add the image number.
enum Mark : BYTE {
  kPurple = 10,
  kGreen = 20,
  kYellow = 30,
  kSheild = 40,
  kExplosion = 50,
  kAlienAmmo = 60,
  kBonus = 70,
  kMisc = 80,
  kHeroShip = 90,
  kPhoton1 = 91,
  kPhoton2 = 92,
};

// A host with or without a MIDI output device.
class RulesBackend : public testing_host::TestBackend {
 public:
  bool Midi = false;
  bool MidiAvailable() override { return Midi; }
};

// A new game on level 1, started as the menu starts it, in an empty working
// folder (so no data file is found unless the test enters the game's data).
class Rules : public ::testing::Test {
 protected:
  RulesBackend* Host = nullptr;

  void SetUp() override {
    auto backend = std::make_unique<RulesBackend>();
    Host = backend.get();
    host::SetActiveBackend(std::move(backend));
    host::ResetQueue();

    std::string pattern = ::testing::TempDir() + "zorvites_rules_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch_ = pattern;
    start_ = std::filesystem::current_path();
    std::filesystem::current_path(scratch_);

    SprDrv = new MEM_DC(500, 500);
    MidiDrv = new MCISEQ;
    ResetGlobals();
    MakePictures();
    Host->Now = 1000;
    OldTime = NewTime = 1000;
    NewGame();
    Host->Events.clear();
  }

  void TearDown() override {
    SprDrv->FreeDib(BackGround);
    BackGround = DIB{};
    delete MidiDrv;
    MidiDrv = nullptr;
    delete SprDrv;
    SprDrv = nullptr;
    Misc = GreenA = YellowA = PurpleA = Sheild = Explosion = AlienAmmo = Bonus = nullptr;
    HeroShip = HeroAmmo[0] = HeroAmmo[1] = DIB{};
    host::ResetSequencer();
    host::ResetQueue();
    host::SetActiveBackend(nullptr);
    std::filesystem::current_path(start_);
    std::filesystem::remove_all(scratch_);
  }

  // Menu item "&New": score 0, 3 lives, level 1.
  void NewGame() { WndProc(nullptr, WM_COMMAND, IDM_NEW, 0); }
  void Fire() { WndProc(nullptr, WM_KEYDOWN, VK_SPACE, 0); }

  // Ticks of the frame loop, each 5 ms after the last, on a cleared surface.
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      ClearSurface();
      Host->Now += 5;
      AppIdle(nullptr);
    }
  }

  void ClearSurface() {
    std::memset(SprDrv->Surface, 0, size_t(SprDrv->StorageWidth()) * SprDrv->GetHeight());
  }
  BYTE Pixel(int x, int y) const { return SprDrv->Surface[y * SprDrv->StorageWidth() + x]; }

  // The details of the recorded events of one kind ("sound", "mci", ...),
  // oldest first; failed sequencer commands are left out of "mci".
  std::vector<std::string> Events(const std::string& kind) const {
    std::vector<std::string> found;
    for (const std::string& event : Host->Events) {
      if (event.compare(0, kind.size() + 1, kind + " ") != 0) continue;
      std::string details = event.substr(kind.size() + 1);
      if (kind == "mci" && details.compare(0, 6, "error ") == 0) continue;
      found.push_back(details);
    }
    return found;
  }

  // Makes the build's data folder the working folder: the real scenes, tunes
  // and sounds are found from here on.
  void UseGameData() { std::filesystem::current_path(ZORVITES_BUILD_DATA); }

  // Empties the cells marked '.' in rows 0, 1 and 2 (six characters each,
  // column 0 first); '#' keeps a living alien. NumAliens follows.
  static void SetGrid(const char* row0, const char* row1, const char* row2) {
    const char* rows[3] = {row0, row1, row2};
    Aliens.NumAliens = 0;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 6; ++c) {
        Zorvites[c][r] = rows[r][c] == '#';
        Aliens.NumAliens += Zorvites[c][r];
      }
  }

 private:
  static void ResetGlobals() {
    HeroStat = {};
    Explode = {};
    Game = {};
    Pause = {};
    Sheilds[0] = Sheilds[1] = {};
    Aliens = {};
    BonusAli = {};
    Music = {};
    std::memset(Zorvites, 0, sizeof Zorvites);
    KeyBuff[0] = KeyBuff[1] = 0;
    JoyCenter = 0;
    BackGround = DIB{};
  }

  DIB Picture(BYTE mark) {
    pixels_[next_] = {mark, 0, 0, 0};
    DIB dib{};
    dib.Info.biSize = sizeof(BITMAPINFOHEADER);
    dib.Info.biWidth = 1;
    dib.Info.biHeight = 1;
    dib.Info.biPlanes = 1;
    dib.Info.biBitCount = 8;
    dib.Info.biSizeImage = 4;
    dib.hBits = pixels_[next_++].data();
    return dib;
  }

  DIB* Pack(std::array<DIB, kSpriteSlots>& pack, BYTE mark, int count) {
    for (int i = 0; i < count; ++i) pack[i] = Picture(BYTE(mark + i));
    return pack.data();
  }

  void MakePictures() {
    PurpleA = Pack(purple_, kPurple, 5);
    GreenA = Pack(green_, kGreen, 5);
    YellowA = Pack(yellow_, kYellow, 5);
    Sheild = Pack(sheild_, kSheild, 4);
    Explosion = Pack(explosion_, kExplosion, 8);
    AlienAmmo = Pack(alienAmmo_, kAlienAmmo, 1);
    Bonus = Pack(bonus_, kBonus, 4);
    Misc = Pack(misc_, kMisc, 3);
    HeroShip = Picture(kHeroShip);
    HeroAmmo[0] = Picture(kPhoton1);
    HeroAmmo[1] = Picture(kPhoton2);
  }

  std::array<std::array<BYTE, 4>, 64> pixels_{};
  int next_ = 0;
  std::array<DIB, kSpriteSlots> purple_{}, green_{}, yellow_{}, sheild_{}, explosion_{},
      alienAmmo_{}, bonus_{}, misc_{};
  std::filesystem::path scratch_, start_;
};

}  // namespace rules_test
