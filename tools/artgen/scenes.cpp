// Scenes.zrk: the five 500 x 500 backgrounds the levels cycle through.
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/art.h"
#include "tools/artgen/scenes_paint.h"
#include "tools/artgen/zrk_writer.h"

// Paints the backgrounds one by one, converts each to a palette Canvas and passes the titled list
// to WriteZrk, whose result and error text go straight back to the caller.
bool MakeScenes(const std::string& dir, std::string* error) {
  std::vector<std::pair<std::string, Canvas>> images;
  // The preview's playfield finds this image by the word "Grass" in its title.
  images.emplace_back("Grass Land", scenes::GrassLand().ToCanvas());
  images.emplace_back("Desert Sands", scenes::DesertSands().ToCanvas());
  images.emplace_back("Water World", scenes::WaterWorld().ToCanvas());
  images.emplace_back("Midnight Moon", scenes::MidnightMoon().ToCanvas());
  images.emplace_back("Earth Watch", scenes::EarthWatch().ToCanvas());
  return WriteZrk(dir + "/Scenes.zrk", images, error);
}
