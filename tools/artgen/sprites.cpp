// Puts the sprites into the packs the game loads, in the order it uses them.
#include "tools/artgen/sprites.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/art.h"
#include "tools/artgen/zrk_writer.h"

namespace {

using Images = std::vector<std::pair<std::string, Canvas>>;

// Pairs pictures and titles by position. There must be at least as many titles as canvases, since
// titles[i] isn't range checked; surplus titles are ignored.
Images Titled(const std::vector<Canvas>& canvases, const std::vector<std::string>& titles) {
  Images images;
  for (size_t i = 0; i < canvases.size(); ++i) images.emplace_back(titles[i], canvases[i]);
  return images;
}

// The titles follow the order in which AlienPack returns its images, bursts before march steps, so
// the two have to change together.
Images AlienImages(sprites::Kind kind) {
  return Titled(sprites::AlienPack(kind), {"Burst 1", "Burst 2", "March 1", "March 2", "March 3"});
}

bool Holds(const Canvas& canvas, uint8_t index) {
  const auto& pixels = canvas.Pixels();
  return std::find(pixels.begin(), pixels.end(), index) != pixels.end();
}

// The status bar is drawn with index 0 see-through and must cover all of its
// area; the badge is drawn with 255 see-through and must show something.
bool CheckMisc(const Images& misc, std::string* error) {
  if (Holds(misc[0].second, 0)) *error = "the status bar has see-through pixels";
  const auto& badge = misc[1].second.Pixels();
  if (std::count(badge.begin(), badge.end(), 255) == static_cast<long>(badge.size()))
    *error = "the badge is empty";
  return error->empty();
}

}  // namespace

// Checks the status bar and badge before drawing the rest, and draws all the pictures before
// writing the first pack, so a failed check leaves the disk untouched.
bool MakeSpritePacks(const std::string& dir, std::string* error) {
  using namespace sprites;
  Images misc = {{"Status Bar", StatusBar()}, {"Badge", Emblem()}, {"Sentinel", Sentinel()}};
  if (!CheckMisc(misc, error)) return false;
  std::vector<Canvas> shields = ShieldStages();
  std::vector<Canvas> blast = ExplosionFrames();
  const std::pair<const char*, Images> packs[] = {
      {"Misc.zrk", misc},
      {"Purple.zrk", AlienImages(Kind::Purple)},
      {"Green.zrk", AlienImages(Kind::Green)},
      {"Yellow.zrk", AlienImages(Kind::Yellow)},
      {"Sheild.zrk",
       Titled(shields, {"After 0 Hits", "After 1 Hit", "After 2 Hits", "After 3 Hits"})},
      {"Explode.zrk", Titled(blast, {"Blast 1", "Blast 2", "Blast 3", "Blast 4", "Blast 5",
                                     "Blast 6", "Blast 7", "Blast 8"})},
      {"AlienAmmo.zrk", {{"Alien Shot", AlienShot()}}},
      {"Bonus.zrk",
       {{"Saucer 1", BonusShip(0)},
        {"Saucer 2", BonusShip(1)},
        {"Bonus Shot 1", BonusShot(0)},
        {"Bonus Shot 2", BonusShot(1)}}},
      {"Heros.zrk", {{"Hero Ship", HeroShip()}, {"Photon 1", Photon(0)}, {"Photon 2", Photon(1)}}},
  };
  // Stops at the first pack that can't be written; packs written before it stay in the directory.
  for (const auto& [name, images] : packs)
    if (!WriteZrk(dir + "/" + name, images, error)) return false;
  return true;
}
