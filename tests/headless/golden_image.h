// Golden images: a frame the runner drew is compared pixel for pixel with a
// stored PNG in tests/golden/. Set ZORVITES_REFRESH_GOLDEN=1 to store the
// frames drawn now as the new expected images, on purpose.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/png_reader.h"

namespace headless {

// A picture as the tests compare it: red, green, blue rows, top row first.
using RgbImage = host::RGB_IMAGE;

inline bool ReadPng(const std::filesystem::path& path, RgbImage* out) {
  std::string error;
  return host::ReadRgbPng(path.string(), out, &error);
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
  std::string error;
  if (!host::ReadRgbPng(frame.string(), &drawn, &error))
    return "cannot read the drawn frame " + frame.string() + ": " + error;
  if (!host::ReadRgbPng(golden.string(), &expected, &error))
    return "cannot read the golden image " + golden.string() + ": " + error;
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
