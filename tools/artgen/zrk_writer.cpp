// Sprite pack writer of the art generator.
#include "tools/artgen/zrk_writer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host/halftone.h"

namespace {

void PutU16(std::vector<uint8_t>& out, unsigned v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

bool WriteZrk(const std::string& path, const std::vector<std::pair<std::string, Canvas>>& images,
              std::string* error) {
  std::vector<uint8_t> out;
  PutU32(out, static_cast<uint32_t>(images.size()));
  PutU16(out, 256);
  PutU16(out, 1);
  const PALETTEENTRY* palette = HalftoneEntries();
  for (int i = 0; i < 256; ++i) {
    out.push_back(palette[i].peBlue);
    out.push_back(palette[i].peGreen);
    out.push_back(palette[i].peRed);
  }
  for (const auto& [title, canvas] : images) {
    if (title.size() > 14) {
      *error = "title longer than 14 characters: " + title;
      return false;
    }
    char name[15] = {};
    std::memcpy(name, title.data(), title.size());
    out.insert(out.end(), name, name + 15);
    int stride = (canvas.Width() + 3) & ~3;
    PutU32(out, static_cast<uint32_t>(canvas.Width()));
    PutU32(out, static_cast<uint32_t>(canvas.Height()));
    PutU32(out, static_cast<uint32_t>(stride * canvas.Height()));
    for (int y = 0; y < canvas.Height(); ++y) {
      for (int x = 0; x < stride; ++x) out.push_back(x < canvas.Width() ? canvas.At(x, y) : 0);
    }
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    *error = "cannot write " + path;
    return false;
  }
  bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  ok = std::fclose(file) == 0 && ok;
  if (!ok) *error = "cannot write " + path;
  return ok;
}
