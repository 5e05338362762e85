// Reading and writing whole sprite-pack files.
#include "formats/zrk_file.h"

#include "host/platform/data_file.h"
#include "host/platform/new_file.h"

namespace {

void PutU16(std::vector<uint8_t>& out, unsigned v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

ZrkFileRead ReadZrkFile(const std::string& path, std::vector<uint8_t>* bytes, ZRK_PACK* pack,
                        std::string* error) {
  host::DataFileStatus read = host::ReadDataFile(path, kZrkLargestFile, bytes);
  if (!read.Ok()) {
    *error = host::DataFileReason(read, kZrkLargestFile);
    return ZrkFileRead::Unreadable;
  }
  if (!ParseZrk(bytes->data(), bytes->size(), pack, error)) return ZrkFileRead::Damaged;
  return ZrkFileRead::Ok;
}

std::vector<uint8_t> ZrkFileBytes(const std::vector<uint8_t>& rgb,
                                  const std::vector<ZRK_IMAGE>& images, uint16_t version) {
  std::vector<uint8_t> out;
  PutU32(out, uint32_t(images.size()));
  PutU16(out, 256);
  PutU16(out, version);
  for (size_t i = 0; i < 256; ++i)
    for (int c = 2; c >= 0; --c) out.push_back(3 * i + c < rgb.size() ? rgb[3 * i + c] : 0);
  for (const ZRK_IMAGE& image : images) {
    char title[kZrkTitleSize] = {};
    image.Title.copy(title, kZrkTitleSize - 1);
    out.insert(out.end(), title, title + kZrkTitleSize);
    size_t stride = size_t(ZrkRowBytes(image.Width));
    PutU32(out, uint32_t(image.Width));
    PutU32(out, uint32_t(image.Height));
    PutU32(out, uint32_t(stride * size_t(image.Height)));
    for (int y = 0; y < image.Height; ++y) {
      const uint8_t* row = image.Pixels + size_t(y) * size_t(image.Width);
      out.insert(out.end(), row, row + image.Width);
      out.insert(out.end(), stride - size_t(image.Width), 0);
    }
  }
  return out;
}

bool WriteZrkFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  if (bytes.size() > kZrkLargestFile) {
    *error = "the pack would be " + std::to_string(bytes.size()) + " bytes, more than the " +
             std::to_string(kZrkLargestFile >> 20) + " MB the game reads";
    return false;
  }
  return host::WriteNewFile(path, bytes.data(), bytes.size(), error);
}
