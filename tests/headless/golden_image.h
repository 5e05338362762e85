// Golden images: a frame the runner drew is compared pixel for pixel with a
// stored PNG in tests/golden/. Set ZORVITES_REFRESH_GOLDEN=1 to store the
// frames drawn now as the new expected images, on purpose.
#pragma once

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace headless {

struct RgbImage {
  int Width = 0;
  int Height = 0;
  std::vector<unsigned char> Pixels;  // RGB, rows top-down
};

inline bool ReadPng(const std::filesystem::path& path, RgbImage* out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  out->Width = static_cast<int>(image.width);
  out->Height = static_cast<int>(image.height);
  out->Pixels.assign(PNG_IMAGE_SIZE(image), 0);
  bool ok = png_image_finish_read(&image, nullptr, out->Pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

// Empty when the frame matches the golden image, else what differs.
inline std::string CompareWithGolden(const std::filesystem::path& frame, const std::string& name) {
  std::filesystem::path golden = std::filesystem::path(ZORVITES_TEST_DIR) / "golden" / name;
  const char* refresh = std::getenv("ZORVITES_REFRESH_GOLDEN");
  if (refresh && std::string(refresh) == "1") {
    std::filesystem::copy_file(frame, golden, std::filesystem::copy_options::overwrite_existing);
    return "";
  }
  RgbImage drawn, expected;
  if (!ReadPng(frame, &drawn)) return "cannot read the drawn frame " + frame.string();
  if (!ReadPng(golden, &expected)) return "cannot read the golden image " + golden.string();
  if (drawn.Width != expected.Width || drawn.Height != expected.Height) return "sizes differ";
  size_t differing = 0;
  for (size_t i = 0; i < drawn.Pixels.size(); i += 3) {
    if (drawn.Pixels[i] != expected.Pixels[i] || drawn.Pixels[i + 1] != expected.Pixels[i + 1] ||
        drawn.Pixels[i + 2] != expected.Pixels[i + 2]) {
      ++differing;
    }
  }
  if (differing == 0) return "";
  return std::to_string(differing) + " pixels differ from " + golden.string() +
         " (ZORVITES_REFRESH_GOLDEN=1 stores the new frame)";
}

}  // namespace headless
