// Small sprite packs and bitmap files built byte by byte for the loader tests,
// a scratch folder for them, and a backend that records every message box
// with its style.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/backend.h"
#include "host/window.h"
#include "test_host_backend.h"

namespace dib_fixtures {

inline void PutU16(std::vector<uint8_t>& out, unsigned v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// The palette entry i of every test pack, as blue, green, red.
inline uint8_t PaletteByte(int entry, int channel) { return uint8_t(entry * (channel + 3) + 1); }

// One component: pixel byte j of component m is Marker + j, so every image
// and every byte (padding included) can be told apart.
struct Component {
  std::string Title;
  int32_t Width;
  int32_t Height;
  uint32_t SizeImage;
  uint8_t Marker;
};

inline uint8_t PixelByte(const Component& c, uint32_t j) { return uint8_t(c.Marker + j); }

inline std::vector<uint8_t> PackBytes(int palEntries, const std::vector<Component>& components,
                                      std::optional<int32_t> count = std::nullopt,
                                      unsigned version = 1) {
  std::vector<uint8_t> out;
  PutU32(out, uint32_t(count ? *count : int32_t(components.size())));
  PutU16(out, unsigned(palEntries));
  PutU16(out, version);
  for (int i = 0; i < palEntries; ++i)
    for (int c = 0; c < 3; ++c) out.push_back(PaletteByte(i, c));
  for (const Component& c : components) {
    char title[15] = {};
    c.Title.copy(title, sizeof title);
    out.insert(out.end(), title, title + 15);
    PutU32(out, uint32_t(c.Width));
    PutU32(out, uint32_t(c.Height));
    PutU32(out, c.SizeImage);
    for (uint32_t j = 0; j < c.SizeImage; ++j) out.push_back(PixelByte(c, j));
  }
  return out;
}

// An 8-bit bottom-up bitmap: `rows` as stored (bottom row first, each padded
// to 4 bytes), colour table entry i = (i, 255 - i, i / 2, reserved i % 7).
inline std::vector<uint8_t> BmpBytes(int width, int height, const std::vector<uint8_t>& rows) {
  std::vector<uint8_t> out;
  PutU16(out, 0x4D42);
  PutU32(out, uint32_t(1078 + rows.size()));
  PutU32(out, 0);
  PutU32(out, 1078);
  PutU32(out, 40);
  PutU32(out, uint32_t(width));
  PutU32(out, uint32_t(height));
  PutU16(out, 1);
  PutU16(out, 8);
  PutU32(out, 0);     // BI_RGB
  PutU32(out, 0);     // biSizeImage: left 0, as many writers do
  PutU32(out, 2835);  // 72 dpi
  PutU32(out, 2835);
  PutU32(out, 0);
  PutU32(out, 0);
  for (int i = 0; i < 256; ++i) {
    out.push_back(uint8_t(i));
    out.push_back(uint8_t(255 - i));
    out.push_back(uint8_t(i / 2));
    out.push_back(uint8_t(i % 7));
  }
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

// Offsets of bitmap header fields, for the tests that spoil them.
constexpr size_t kBfOffBits = 10, kBiSize = 14, kBiWidth = 18, kBiHeight = 22, kBiBitCount = 28,
                 kBiCompression = 30, kBiClrUsed = 46;

inline void SetU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(v >> (8 * i));
}

// Message boxes as "TITLE | TEXT" and their styles.
class RecordingBackend : public testing_host::TestBackend {
 public:
  std::vector<std::string> Boxes;
  std::vector<UINT> Styles;
  void ShowMessageBox(const char* text, const char* caption, UINT type) override {
    Boxes.push_back(std::string(caption) + " | " + text);
    Styles.push_back(type);
  }
};

// A scratch folder and a recording backend for each test.
class LoaderTest : public ::testing::Test {
 protected:
  std::filesystem::path Dir;
  RecordingBackend* Backend = nullptr;

  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "zorvites_dib_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Dir = pattern;
    auto backend = std::make_unique<RecordingBackend>();
    Backend = backend.get();
    host::SetActiveBackend(std::move(backend));
  }
  void TearDown() override {
    host::SetActiveBackend(nullptr);
    std::filesystem::remove_all(Dir);
  }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = (Dir / name).string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr) << path;
    if (!file) return path;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
  }
};

}  // namespace dib_fixtures
