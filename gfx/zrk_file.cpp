// Reading and writing whole sprite-pack files.
#include "gfx/zrk_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

void PutU16(std::vector<uint8_t>& out, unsigned v) {
  // The casts keep the low 8 bits, so 256 is written as 0, 1, the order U16 in gfx/zrk.cpp reads.
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

// *bytes should come in empty: chunks are appended to it, while ParseZrk reads from its front.
bool ReadZrkFile(const std::string& path, std::vector<uint8_t>* bytes, ZRK_PACK* pack,
                 std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    *error = std::strerror(errno);
    return false;
  }
  uint8_t chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    bytes->insert(bytes->end(), chunk, chunk + got);
  // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must be
  // asked before the file is closed.
  bool failed = std::ferror(file);
  std::fclose(file);
  if (failed) {
    *error = "cannot be read";
    return false;
  }
  return ParseZrk(bytes->data(), bytes->size(), pack, error);
}

std::vector<uint8_t> ZrkFileBytes(const std::vector<uint8_t>& rgb,
                                  const std::vector<ZRK_IMAGE>& images, uint16_t version) {
  std::vector<uint8_t> out;
  PutU32(out, uint32_t(images.size()));
  PutU16(out, 256);
  PutU16(out, version);
  // Entry 1 takes rgb[5], rgb[4], rgb[3]. The end of `rgb` is tested per byte, so an entry cut
  // short keeps the channels it has.
  for (size_t i = 0; i < 256; ++i)
    for (int c = 2; c >= 0; --c) out.push_back(3 * i + c < rgb.size() ? rgb[3 * i + c] : 0);
  for (const ZRK_IMAGE& image : images) {
    char title[kZrkTitleSize] = {};
    // copy adds no terminator; the zero after the title comes from the cleared array, whose last
    // byte is never overwritten.
    image.Title.copy(title, kZrkTitleSize - 1);
    out.insert(out.end(), title, title + kZrkTitleSize);
    size_t stride = size_t(ZrkRowBytes(image.Width));
    PutU32(out, uint32_t(image.Width));
    PutU32(out, uint32_t(image.Height));
    PutU32(out, uint32_t(stride * size_t(image.Height)));
    for (int y = 0; y < image.Height; ++y) {
      // Source rows lie Width apart, not stride apart. A width of 5 copies 5 bytes and adds 3
      // zeros.
      const uint8_t* row = image.Pixels + size_t(y) * size_t(image.Width);
      out.insert(out.end(), row, row + image.Width);
      out.insert(out.end(), stride - size_t(image.Width), 0);
    }
  }
  return out;
}

bool WriteZrkFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  std::string temporary = path + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) {
    *error = std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose stands first so that the file is closed even after a short write. It also flushes
  // buffered bytes, so its failure counts as a failed write.
  ok = std::fclose(file) == 0 && ok;
  if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  *error = std::strerror(errno);
  // Comes after the reason is stored, since remove may change errno itself.
  std::remove(temporary.c_str());
  return false;
}
