// The image loaders: sprite packs (every image, or the first whose title holds
// a given one) and 8-bit bitmap files. A file that cannot be opened, is damaged
// or is of a kind the reader is not made for is reported once, and the caller
// gets the empty image (or an empty pack), which every later use accepts. A
// pack refused once is not read again in the run while it is unchanged.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "formats/bmp.h"
#include "formats/zrk.h"
#include "gfx/MEMDC.h"
#include "host/host.h"
#include "host/platform/data_file.h"
#include "host/window.h"

namespace {

constexpr size_t kSpriteMessageSize = 250;
constexpr size_t kBitmapMessageSize = 200;
constexpr int kPackRefused = 1;  // the reason kept with a refused pack

// The arrays LoadSprites has handed out, by address, with their image counts.
struct PackRecord {
  std::unique_ptr<DIB[]> Slots;
  int Count;
};

std::unordered_map<const DIB*, PackRecord>& Packs() {
  static auto* packs = new std::unordered_map<const DIB*, PackRecord>;
  return *packs;
}

// The largest bitmap the loaders read: room for 8000 pixels a side. (Packs have
// kZrkLargestFile.)
constexpr size_t kLargestBitmap = size_t(64) << 20;

// A file name cut from the front so that a message about it keeps its end.
std::string ShortName(const char* name, size_t most) {
  std::string text = name;
  if (text.size() <= most) return text;
  return "..." + text.substr(text.size() - (most - 3));
}

// "Could Not Open %s!" and the damage message, formatted into a buffer of the
// given size and shown owned by the focused window.
void ReportOpenFailure(const char* file, size_t bufferSize, const char* title, UINT style) {
  char text[kSpriteMessageSize];
  std::snprintf(text, bufferSize, "Could Not Open %s!", file);
  MessageBoxA(GetFocus(), text, title, style);
}

void ReportDamage(const char* file, const std::string& fault, size_t bufferSize, const char* title,
                  UINT style) {
  char text[kSpriteMessageSize];
  std::string name = ShortName(file, bufferSize / 2);
  std::snprintf(text, bufferSize, "Could Not Read %s: %s!", name.c_str(), fault.c_str());
  MessageBoxA(GetFocus(), text, title, style);
}

// Letters a to z become A to Z; every other byte stays.
std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

// The pack's palette as a new colour table of `entries` RGBQUADs (reserved 0).
RGBQUAD* MakeColorTable(const uint8_t* triples, int entries) {
  auto* table = static_cast<RGBQUAD*>(GlobalAlloc(GMEM_ZEROINIT, size_t(entries) * 4));
  if (!table) return nullptr;
  for (int i = 0; i < entries; ++i)
    table[i] = RGBQUAD{triples[3 * i], triples[3 * i + 1], triples[3 * i + 2], 0};
  return table;
}

// The image of one component, with its own colour table and pixel block.
// False (and nothing held) when memory runs out.
bool MakeSprite(const std::vector<uint8_t>& bytes, const ZRK_PACK& pack,
                const ZRK_COMPONENT& component, DIB* dib) {
  *dib = DIB{};
  dib->Info.biWidth = component.Width;
  dib->Info.biHeight = component.Height;
  dib->Info.biSizeImage = component.SizeImage;
  dib->Info.biClrUsed = pack.NumPalEntries;
  dib->Info.biBitCount = (pack.NumPalEntries == 16 || pack.NumPalEntries == 256) ? 8 : 0;
  dib->Palette = MakeColorTable(bytes.data() + pack.PaletteOffset, pack.NumPalEntries);
  dib->hBits = GlobalAlloc(GMEM_ZEROINIT, component.SizeImage);
  if (!dib->Palette || !dib->hBits) {
    GlobalFree(dib->Palette);
    GlobalFree(dib->hBits);
    *dib = DIB{};
    return false;
  }
  std::memcpy(dib->hBits, bytes.data() + component.PixelOffset, component.SizeImage);
  return true;
}

// True when the file's refusal means it could not be opened at all; the
// others (not a regular file, too large, a failed read) are told as damage.
bool CouldNotOpen(const host::DataFileStatus& status) {
  return status.Fault == host::DataFileFault::Missing ||
         status.Fault == host::DataFileFault::CannotOpen;
}

// Reads and checks a pack; false after its one message.
bool ReadCheckedPack(const char* file, const char* title, std::vector<uint8_t>* bytes,
                     ZRK_PACK* pack) {
  host::DataFileStatus read = host::ReadDataFile(file, kZrkLargestFile, bytes);
  if (CouldNotOpen(read)) {
    ReportOpenFailure(file, kSpriteMessageSize, title, MB_OK);
    return false;
  }
  std::string fault = host::DataFileReason(read, kZrkLargestFile);
  if (read.Ok() && ParseZrk(bytes->data(), bytes->size(), pack, &fault)) return true;
  ReportDamage(file, fault, kSpriteMessageSize, title, MB_OK);
  return false;
}

// A pack refused once in the run is neither read nor reported again until it
// changes; false for it without a word.
bool ReadPack(const char* file, const char* title, std::vector<uint8_t>* bytes, ZRK_PACK* pack) {
  if (HostDataFileRefused(file)) return false;
  if (ReadCheckedPack(file, title, bytes, pack)) return true;
  HostRefuseDataFile(file, kPackRefused);
  return false;
}

DIB* NewPack(int count) {
  int slots = count > kSpriteSlots ? count : kSpriteSlots;
  PackRecord record{std::unique_ptr<DIB[]>(new DIB[size_t(slots)]()), count};
  DIB* array = record.Slots.get();
  Packs()[array] = std::move(record);
  return array;
}

// The rows of a bottom-up bitmap, turned so that the block runs top-down.
void TurnRows(const uint8_t* rows, int rowBytes, int height, BYTE* block) {
  for (int h = 0; h < height; ++h)
    std::memcpy(block + size_t(h) * rowBytes, rows + size_t(height - 1 - h) * rowBytes,
                size_t(rowBytes));
}

}  // namespace

int SpriteCount(const DIB* pack) {
  auto found = Packs().find(pack);
  return found == Packs().end() ? 0 : found->second.Count;
}

void FreeSpriteArray(DIB* pack) { Packs().erase(pack); }

// Every component in file order; a pack that cannot be read gives an array of
// count 0. Slots past the count hold the empty image.
DIB* MEM_DC::LoadSprites(const char* File) {
  const char* title = "Error Loading Sprites...";
  if (!File) File = "";
  std::vector<uint8_t> bytes;
  ZRK_PACK pack;
  if (!ReadPack(File, title, &bytes, &pack)) return NewPack(0);
  DIB* array = NewPack(pack.NumBitmaps);
  for (size_t i = 0; i < pack.Components.size(); ++i) {
    if (MakeSprite(bytes, pack, pack.Components[i], &array[i])) continue;
    FreeDibs(array, 0, int(i));
    FreeSpriteArray(array);
    ReportDamage(File, "there is not enough memory for image #" + std::to_string(i),
                 kSpriteMessageSize, title, MB_OK);
    return NewPack(0);
  }
  return array;
}

// The first component whose title contains Title, letters compared without
// regard to case; the empty image when there is none.
DIB MEM_DC::LoadSprite(const char* File, const char* Title) {
  const char* title = "Error Loading Sprite...";
  if (!File) File = "";
  std::vector<uint8_t> bytes;
  ZRK_PACK pack;
  if (!ReadPack(File, title, &bytes, &pack)) return DIB{};
  std::string wanted = UpperCase(Title ? Title : "");
  for (size_t i = 0; i < pack.Components.size(); ++i) {
    if (UpperCase(pack.Components[i].Title).find(wanted) == std::string::npos) continue;
    DIB dib;
    if (!MakeSprite(bytes, pack, pack.Components[i], &dib))
      ReportDamage(File, "there is not enough memory for image #" + std::to_string(i),
                   kSpriteMessageSize, title, MB_OK);
    return dib;
  }
  char text[kSpriteMessageSize];
  std::snprintf(text, sizeof text, "Unable to Extract %s", wanted.c_str());
  MessageBoxA(GetFocus(), text, "Sprite Loading Error...", MB_OK);
  return DIB{};
}

// An 8-bit uncompressed bottom-up bitmap with a full colour table, its rows
// turned top-down; the empty image for anything else.
DIB MEM_DC::LoadBitmapA(const char* File) {
  const char* title = "Error Loading Bitmap...";
  if (!File) File = "";
  std::vector<uint8_t> bytes;
  host::DataFileStatus read = host::ReadDataFile(File, kLargestBitmap, &bytes);
  if (CouldNotOpen(read)) {
    ReportOpenFailure(File, kBitmapMessageSize, title, MB_ICONEXCLAMATION);
    return DIB{};
  }
  DIB dib{};
  std::string fault = host::DataFileReason(read, kLargestBitmap);
  BmpCheck check =
      !read.Ok() ? BmpCheck::Unsupported : CheckBmp(bytes.data(), bytes.size(), &dib.Info, &fault);
  switch (check) {
    case BmpCheck::NotABitmap:
      MessageBoxA(GetFocus(), "Invalid Bitmap Format!", "Error", MB_ICONEXCLAMATION);
      return DIB{};
    case BmpCheck::Unsupported:
      ReportDamage(File, fault, kBitmapMessageSize, title, MB_ICONEXCLAMATION);
      return DIB{};
    case BmpCheck::Readable:
      break;
  }
  int rowBytes = (dib.Info.biWidth + 3) & ~3;
  dib.Info.biSizeImage = DWORD(size_t(rowBytes) * size_t(dib.Info.biHeight));
  dib.Info.biClrUsed = 256;
  dib.hBits = GlobalAlloc(GMEM_ZEROINIT, dib.Info.biSizeImage);
  dib.Palette = static_cast<RGBQUAD*>(GlobalAlloc(GMEM_ZEROINIT, 256 * sizeof(RGBQUAD)));
  if (!dib.hBits || !dib.Palette) {
    GlobalFree(dib.hBits);
    GlobalFree(dib.Palette);
    ReportDamage(File, "there is not enough memory for it", kBitmapMessageSize, title,
                 MB_ICONEXCLAMATION);
    return DIB{};
  }
  std::memcpy(dib.Palette, bytes.data() + kBmpColorTableOffset, 256 * sizeof(RGBQUAD));
  TurnRows(bytes.data() + kBmpPixelOffset, rowBytes, dib.Info.biHeight,
           static_cast<BYTE*>(dib.hBits));
  return dib;
}
