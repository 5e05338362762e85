// Contact sheets of every pack and a mock playfield, for looking at the art.
#include "tools/artgen/preview.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "tools/artgen/preview_image.h"

namespace {

using preview::Pack;
using preview::PackImage;
using preview::Picture;

// Turns the packs of a folder into PNG pictures for checking by eye. WritePreviews reads the pack
// files in name order, saves a Sheet for each and keeps both sheet and pack. When all are read,
// Stack joins the kept sheets and Mock picks images out of the packs by pack name and image number
// or title. The first pack that cannot be read or saved ends the run, and pictures already written
// stay on disk.
constexpr int kSheetWidth = 1200;
constexpr Rgb kPaper = {40, 40, 48};
constexpr Rgb kInk = {230, 230, 210};

// The creator panels' picture keeps white as its transparent colour.
int TransparentOf(const Pack& pack, size_t image) {
  // The pack name is the file's stem, so this case depends on the file being called Misc.
  return pack.Name == "Misc" && image == 1 ? 255 : 0;
}

// Whole-number enlargement from 1 to 4: a 32-pixel image gets 4, a 100-pixel one 3, a 500-pixel
// one 1. The longer side must be above zero.
int ScaleOf(const PackImage& image) {
  return std::max(1, std::min(4, 320 / std::max(image.Width, image.Height)));
}

// Lays the images of a pack out in rows, each over a checker that shows its
// transparent pixels, with its number, title and size under it.
Picture Sheet(const Pack& pack) {
  struct Place {
    int X, Y;
  };
  // Places are worked out before drawing because a Picture's height is fixed when it is made.
  std::vector<Place> places;
  int x = 10, y = 34, rowHeight = 0;
  for (const PackImage& image : pack.Images) {
    // The extra 22 pixels hold the label under the image.
    int s = ScaleOf(image), w = image.Width * s, h = image.Height * s + 22;
    // Wraps only when the row already has an image, so one too wide for the sheet does not leave
    // an empty row above it.
    if (x + w > kSheetWidth - 10 && x > 10) x = 10, y += rowHeight + 12, rowHeight = 0;
    places.push_back({x, y});
    // Narrow images still take 150 pixels, to leave width for their labels.
    x += std::max(w, 150) + 12;
    rowHeight = std::max(rowHeight, h);
  }
  Picture sheet(kSheetWidth, y + rowHeight + 10, kPaper);
  sheet.Text(pack.Name, 10, 8, 14, 2.4, kInk);
  for (size_t i = 0; i < pack.Images.size(); ++i) {
    const PackImage& image = pack.Images[i];
    int s = ScaleOf(image);
    sheet.Checker(places[i].X, places[i].Y, image.Width * s, image.Height * s);
    sheet.Draw(image, pack.Palette, places[i].X, places[i].Y, s, TransparentOf(pack, i));
    std::string label = std::to_string(i) + " " + image.Title + " " + std::to_string(image.Width) +
                        "x" + std::to_string(image.Height);
    sheet.Text(label, places[i].X, places[i].Y + image.Height * s + 6, 9, 1.4, kInk);
  }
  return sheet;
}

Picture Stack(const std::vector<Picture>& parts) {
  int height = 0;
  for (const Picture& p : parts) height += p.Height();
  // With no parts the picture is still one pixel high, so there is something to save.
  Picture out(kSheetWidth, std::max(1, height), kPaper);
  int y = 0;
  for (const Picture& p : parts) {
    out.Paste(p, 0, y);
    y += p.Height();
  }
  return out;
}

// The pointer leads into the map and holds only while that pack stays unchanged.
const PackImage* Find(const std::map<std::string, Pack>& packs, const std::string& name, size_t i) {
  auto it = packs.find(name);
  if (it == packs.end() || i >= it->second.Images.size()) return nullptr;
  return &it->second.Images[i];
}

// An image that is not there is skipped, so the playfield can be drawn from an incomplete set of
// packs.
void Blit(Picture& out, const std::map<std::string, Pack>& packs, const std::string& name, size_t i,
          int x, int y) {
  if (const PackImage* image = Find(packs, name, i))
    out.Draw(*image, packs.at(name).Palette, x, y, 1, TransparentOf(packs.at(name), i));
}

// Takes the first title that contains the text. No match gives 0, so the pack's first image stands
// in.
size_t Titled(const std::map<std::string, Pack>& packs, const std::string& name,
              const std::string& title) {
  auto it = packs.find(name);
  if (it == packs.end()) return 0;
  for (size_t i = 0; i < it->second.Images.size(); ++i)
    if (it->second.Images[i].Title.find(title) != std::string::npos) return i;
  return 0;
}

// A level in play, drawn in the game's order.
Picture Mock(const std::map<std::string, Pack>& packs) {
  Picture out(500, 500, {40, 120, 40});
  if (packs.count("Scenes")) {
    const Pack& scenes = packs.at("Scenes");
    size_t i = Titled(packs, "Scenes", "Grass");
    // -1 matches no index, so the background is drawn without holes.
    if (i < scenes.Images.size()) out.Draw(scenes.Images[i], scenes.Palette, 0, 0, 1, -1);
  }
  const int arrayX = 60, arrayY = 40, shipX = 200;
  Blit(out, packs, "Heros", Titled(packs, "Heros", "Photon 1"), shipX + 22, 250);
  Blit(out, packs, "Bonus", 0, 300, 0);
  Blit(out, packs, "Bonus", 3, 310, 130);
  // This fills the slot at row 1, column 3, which the loop below leaves out.
  Blit(out, packs, "Green", 0, arrayX + 150, arrayY + 50);
  const char* rows[3] = {"Purple", "Green", "Yellow"};
  // (c + r) % 3 shifts the images by one per row: the first row starts with 2, 3, 4 and the second
  // with 3, 4, 2.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 6; ++c)
      if (!(r == 1 && c == 3))
        Blit(out, packs, rows[r], 2 + (c + r) % 3, arrayX + 50 * c, arrayY + 50 * r);
  Blit(out, packs, "AlienAmmo", 0, arrayX + 50 * 1 + 20, arrayY + 150 + 60);
  Blit(out, packs, "Misc", 0, 0, 420);
  Blit(out, packs, "Heros", Titled(packs, "Heros", "Hero Ship"), shipX, 350);
  Blit(out, packs, "Sheild", 0, 50, 300);
  Blit(out, packs, "Sheild", 2, 400, 300);
  Blit(out, packs, "Explode", 3, 310, 340);
  out.Text("3", 155, 477 + 3, 15, 3.2, {0, 0, 255});
  out.Text("12340", 250, 480 + 3, 15, 3.2, {0, 0, 255});
  out.Text("7", 450, 480 + 3, 15, 3.2, {0, 0, 255});
  return out;
}

}  // namespace

bool WritePreviews(const std::string& dataDir, const std::string& previewDir, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code code;
  fs::create_directories(previewDir, code);
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dataDir, code))
    if (entry.path().extension() == ".zrk") files.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the contact sheet the same from run to run.
  std::sort(files.begin(), files.end());
  std::map<std::string, Pack> packs;
  std::vector<Picture> sheets;
  for (const fs::path& file : files) {
    Pack pack;
    pack.Name = file.stem().string();
    if (!preview::ReadPack(file.string(), &pack, error)) return false;
    Picture sheet = Sheet(pack);
    if (!sheet.Save(previewDir + "/" + pack.Name + ".png", error)) return false;
    // Scenes stays off the contact sheet but is still kept in packs, since Mock needs its
    // background.
    if (pack.Name != "Scenes") sheets.push_back(sheet);
    packs[pack.Name] = pack;
  }
  return Stack(sheets).Save(previewDir + "/contact.png", error) &&
         Mock(packs).Scaled(2).Save(previewDir + "/mock.png", error);
}
