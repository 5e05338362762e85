// Walking a sprite pack held in memory: header, palette and components, each
// checked against the bytes that are really there before anything is believed.
#include "formats/zrk.h"

#include <cstring>

namespace {

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

uint32_t U32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

std::string ImageName(size_t index) { return "image #" + std::to_string(index); }

// Reads the component header at `at`; false with the fault when its size or
// pixel bytes cannot be right.
bool ReadComponent(const uint8_t* data, size_t size, size_t at, size_t index,
                   ZRK_COMPONENT* component, std::string* fault) {
  if (size - at < kZrkComponentHeaderSize) {
    *fault = "the file ends inside the header of " + ImageName(index);
    return false;
  }
  const uint8_t* header = data + at;
  const void* end = std::memchr(header, 0, kZrkTitleSize);
  size_t titleLength = end ? size_t(static_cast<const uint8_t*>(end) - header) : kZrkTitleSize;
  component->Title.assign(reinterpret_cast<const char*>(header), titleLength);
  component->Width = int32_t(U32(header + 15));
  component->Height = int32_t(U32(header + 19));
  component->SizeImage = U32(header + 23);
  component->PixelOffset = at + kZrkComponentHeaderSize;
  int32_t w = component->Width, h = component->Height;
  if (w < 0 || h < 0 || w > kZrkLargestSide || h > kZrkLargestSide) {
    *fault = ImageName(index) + " has an impossible size of " + std::to_string(w) + " x " +
             std::to_string(h);
    return false;
  }
  int64_t needed = ZrkRowBytes(w) * h;
  if (component->SizeImage < needed) {
    *fault = ImageName(index) + " holds " + std::to_string(component->SizeImage) +
             " pixel bytes but " + std::to_string(w) + " x " + std::to_string(h) + " needs " +
             std::to_string(needed);
    return false;
  }
  if (size - component->PixelOffset < component->SizeImage) {
    *fault = ImageName(index) + " runs past the end of the file";
    return false;
  }
  return true;
}

}  // namespace

bool ParseZrk(const uint8_t* data, size_t size, ZRK_PACK* pack, std::string* fault) {
  *pack = ZRK_PACK{};
  if (!data || size < kZrkFileHeaderSize) {
    *fault = "the file ends inside its 8-byte header";
    return false;
  }
  pack->NumBitmaps = int32_t(U32(data));
  pack->NumPalEntries = U16(data + 4);
  pack->Version = U16(data + 6);
  pack->PaletteOffset = kZrkFileHeaderSize;
  if (pack->NumPalEntries > kZrkMostPalEntries) {
    *fault = "its palette has " + std::to_string(pack->NumPalEntries) +
             " entries, more than the 256 an image can use";
    return false;
  }
  size_t at = pack->PaletteOffset + size_t(pack->NumPalEntries) * 3;
  if (at > size) {
    *fault = "its palette of " + std::to_string(pack->NumPalEntries) +
             " entries runs past the end of the file";
    return false;
  }
  if (pack->NumBitmaps < 0) {
    *fault = "it claims " + std::to_string(pack->NumBitmaps) + " images";
    return false;
  }
  size_t room = (size - at) / kZrkComponentHeaderSize;
  if (size_t(pack->NumBitmaps) > room) {
    *fault = "it claims " + std::to_string(pack->NumBitmaps) + " images but has room for at most " +
             std::to_string(room);
    return false;
  }
  pack->Components.resize(size_t(pack->NumBitmaps));
  for (size_t i = 0; i < pack->Components.size(); ++i) {
    ZRK_COMPONENT& component = pack->Components[i];
    if (!ReadComponent(data, size, at, i, &component, fault)) {
      pack->Components.clear();
      return false;
    }
    at = component.PixelOffset + component.SizeImage;
  }
  return true;
}
