// zrk build: a sprite pack from indexed PNG files sharing one palette.
#include <algorithm>
#include <memory>

#include "formats/png_reader.h"
#include "formats/zrk_file.h"
#include "host/platform/data_file.h"
#include "tools/zrk/names.h"
#include "tools/zrk/zrk_tool.h"

namespace {

// Builds a sprite pack from indexed PNG files. ZrkBuild reads each picture, checks the length of
// its title and compares its palette with the first one's, both padded to 256 entries. The pack is
// written only after every picture has passed, so a bad input stops the build before the output
// path is touched.
constexpr size_t kLongestTitle = kZrkTitleSize - 1;

// A palette as the pack will hold it: 256 entries, black past the file's own.
std::vector<uint8_t> Padded(std::vector<uint8_t> rgb) {
  rgb.resize(256 * 3, 0);
  return rgb;
}

std::string Entry(const std::vector<uint8_t>& rgb, size_t i) {
  return std::to_string(rgb[3 * i]) + "," + std::to_string(rgb[3 * i + 1]) + "," +
         std::to_string(rgb[3 * i + 2]);
}

// The first entry at which two palettes differ.
size_t FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  // Both palettes must come from Padded, since the scan may read all 256 entries. A result of 256
  // means they are equal.
  size_t i = 0;
  while (i < 256 && std::equal(&a[3 * i], &a[3 * i + 3], &b[3 * i])) ++i;
  return i;
}

// Reads and decodes one input picture; false after its one message.
bool ReadPicture(const std::string& path, host::INDEXED_IMAGE* picture, std::ostream& err) {
  std::vector<uint8_t> file;
  host::DataFileStatus read = host::ReadDataFile(path, host::kLargestPngFile, &file);
  if (!read.Ok()) {
    err << "zrk: cannot read " << path << ": " << host::DataFileReason(read, host::kLargestPngFile)
        << "\n";
    return false;
  }
  std::string error;
  if (host::DecodeIndexedPng(file, kZrkLargestSide, picture, &error)) return true;
  err << "zrk: " << path << ": " << error << "\n";
  return false;
}

}  // namespace

int ZrkBuild(const std::string& path, const std::vector<std::string>& pngs, std::ostream& out,
             std::ostream& err) {
  std::vector<host::INDEXED_IMAGE> pictures(pngs.size());
  std::vector<ZRK_IMAGE> images;
  std::vector<uint8_t> palette;
  for (size_t i = 0; i < pngs.size(); ++i) {
    std::string title = TitleFromPath(pngs[i]);
    if (!ReadPicture(pngs[i], &pictures[i], err)) return 1;
    if (title.size() > kLongestTitle) {
      err << "zrk: " << pngs[i] << ": the title \"" << title << "\" is longer than "
          << kLongestTitle << " characters; rename the file\n";
      return 1;
    }
    std::vector<uint8_t> rgb = Padded(pictures[i].Palette);
    if (i == 0) palette = rgb;
    size_t differs = FirstDifference(palette, rgb);
    if (differs < 256) {
      err << "zrk: " << pngs[i] << ": its palette differs from the one of " << pngs[0] << " (entry "
          << differs << " is " << Entry(rgb, differs) << ", not " << Entry(palette, differs)
          << "); all images of a pack share one palette\n";
      return 1;
    }
    images.push_back({title, pictures[i].Width, pictures[i].Height, pictures[i].Pixels.data()});
  }
  std::string error;
  if (!WriteZrkFile(path, ZrkFileBytes(palette, images, 1), &error)) {
    err << "zrk: " << path << ": " << error << "\n";
    return 1;
  }
  out << "wrote " << path << ": " << images.size() << " images\n";
  return 0;
}
