// The art generator's packs: its canvases, in the game's halftone palette,
// written through the one pack writer.
#include "tools/artgen/zrk_writer.h"

#include <cstdint>

#include "formats/halftone.h"
#include "formats/zrk_file.h"

// Flattens the halftone palette to colour bytes, gathers each canvas under its title, then encodes
// and writes the pack. Title lengths are checked before any writing, so one overlong title fails
// the call without touching the file.
bool WriteZrk(const std::string& path, const std::vector<std::pair<std::string, Canvas>>& images,
              std::string* error) {
  std::vector<uint8_t> rgb;
  const PALETTEENTRY* palette = HalftoneEntries();
  // The flags byte of each entry is dropped, so 256 entries give 768 bytes.
  for (int i = 0; i < 256; ++i)
    rgb.insert(rgb.end(), {palette[i].peRed, palette[i].peGreen, palette[i].peBlue});
  std::vector<ZRK_IMAGE> pack;
  for (const auto& [title, canvas] : images) {
    if (title.size() > kZrkTitleSize - 1) {
      *error = "title longer than 14 characters: " + title;
      return false;
    }
    pack.push_back({title, canvas.Width(), canvas.Height(), canvas.Pixels().data()});
  }
  std::string reason;
  if (WriteZrkFile(path, ZrkFileBytes(rgb, pack, 1), &reason)) return true;
  *error = "cannot write " + path + ": " + reason;
  return false;
}
