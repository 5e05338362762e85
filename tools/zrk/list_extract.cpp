// zrk list and zrk extract: what a pack holds, and its images as PNG files.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "formats/png_reader.h"
#include "formats/png_writer.h"
#include "formats/zrk_file.h"
#include "host/platform/new_file.h"
#include "tools/zrk/names.h"
#include "tools/zrk/zrk_tool.h"

namespace {

// Bytes that are not printable are shown as \xNN.
std::string Printable(const std::string& text) {
  // The backslash is escaped as well, so a title that really contains \x41 shows as \x5Cx41 and
  // can't be mistaken for an escaped byte.
  std::string shown;
  // Taken as unsigned, a byte such as 0xE9 prints as \xE9; a negative char would be widened to
  // FFFFFFE9.
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      shown += char(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      shown += escaped;
    }
  }
  return shown;
}

bool OpenPack(const std::string& path, std::vector<uint8_t>* bytes, ZRK_PACK* pack,
              std::ostream& err) {
  std::string error;
  switch (ReadZrkFile(path, bytes, pack, &error)) {
    case ZrkFileRead::Ok:
      return true;
    case ZrkFileRead::Unreadable:
      err << "zrk: cannot read " << path << ": " << error << "\n";
      return false;
    case ZrkFileRead::Damaged:
      break;
  }
  err << "zrk: " << path << ": " << error << "\n";
  return false;
}

// The folder the images go to, made when it is missing; false after its message.
bool MakeFolder(const std::string& dir, std::ostream& err) {
  struct stat info;
  if (mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) {
    err << "zrk: " << dir << ": " << std::strerror(errno) << "\n";
    return false;
  }
  if (stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    err << "zrk: " << dir << ": not a folder\n";
    return false;
  }
  return true;
}

// The pack's palette as red, green, blue triples, 256 entries (black past its end).
std::vector<uint8_t> PngPalette(const std::vector<uint8_t>& bytes, const ZRK_PACK& pack) {
  std::vector<uint8_t> rgb(256 * 3, 0);
  const uint8_t* triples = bytes.data() + pack.PaletteOffset;
  // The file stores blue, green, red, so each triple is read backwards: 10, 20, 30 in the pack
  // becomes 30, 20, 10.
  for (size_t i = 0; i < pack.NumPalEntries; ++i)
    for (int c = 0; c < 3; ++c) rgb[3 * i + c] = triples[3 * i + 2 - c];
  return rgb;
}

// The picture of one component without its row padding.
host::INDEXED_IMAGE Picture(const std::vector<uint8_t>& bytes, const ZRK_COMPONENT& component,
                            const std::vector<uint8_t>& rgb) {
  host::INDEXED_IMAGE image;
  image.Width = component.Width;
  image.Height = component.Height;
  image.Palette = rgb;
  // Rows in the file lie `stride` bytes apart, but only the first Width bytes of each are copied.
  size_t stride = size_t(ZrkRowBytes(component.Width));
  for (int y = 0; y < component.Height; ++y) {
    const uint8_t* row = bytes.data() + component.PixelOffset + size_t(y) * stride;
    image.Pixels.insert(image.Pixels.end(), row, row + component.Width);
  }
  return image;
}

// Writes one extracted image as an indexed PNG with the pack's palette, a new
// file renamed onto `path`.
bool WritePicture(const std::string& path, const host::INDEXED_IMAGE& image, std::string* error) {
  host::PNG_PICTURE picture;
  picture.Width = image.Width;
  picture.Height = image.Height;
  picture.Kind = host::PngPixels::Indexed;
  picture.Pixels = image.Pixels.data();
  picture.Palette = image.Palette.data();
  picture.PaletteEntries = int(image.Palette.size() / 3);
  host::NewFile file;
  return file.Create(path, error) && host::WritePng(file.Stream(), picture, error) &&
         file.Commit(error);
}

}  // namespace

int ZrkList(const std::string& path, std::ostream& out, std::ostream& err) {
  std::vector<uint8_t> bytes;
  ZRK_PACK pack;
  if (!OpenPack(path, &bytes, &pack, err)) return 1;
  out << path << ": " << pack.Components.size() << " images, palette of " << pack.NumPalEntries
      << " entries, version " << pack.Version << "\n";
  for (size_t i = 0; i < pack.Components.size(); ++i) {
    const ZRK_COMPONENT& c = pack.Components[i];
    // Titles go through Printable, so a line break or control byte in one can't upset the listing.
    out << "  #" << i << "  \"" << Printable(c.Title) << "\"  " << c.Width << " x " << c.Height
        << "  " << c.SizeImage << " bytes\n";
  }
  return 0;
}

int ZrkExtract(const std::string& path, const std::string& dir, std::ostream& out,
               std::ostream& err) {
  std::vector<uint8_t> bytes;
  ZRK_PACK pack;
  if (!OpenPack(path, &bytes, &pack, err) || !MakeFolder(dir, err)) return 1;
  std::vector<std::string> titles;
  for (const ZRK_COMPONENT& c : pack.Components) titles.push_back(c.Title);
  std::vector<std::string> names = SafeFileNames(titles);
  std::vector<uint8_t> rgb = PngPalette(bytes, pack);
  int status = 0;
  for (size_t i = 0; i < pack.Components.size(); ++i) {
    const ZRK_COMPONENT& c = pack.Components[i];
    std::string file = dir + "/" + names[i] + ".png", error;
    if (c.Width == 0 || c.Height == 0) {
      err << "zrk: image #" << i << " is empty (" << c.Width << " x " << c.Height
          << "); not extracted\n";
      status = 1;
    } else if (!WritePicture(file, Picture(bytes, c, rgb), &error)) {
      err << "zrk: " << file << ": " << error << "\n";
      status = 1;
    } else {
      out << file << "\n";
    }
  }
  return status;
}
