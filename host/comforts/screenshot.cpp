// Screenshots as files: copying and stretching the frame, choosing and making
// the folder, and writing each picture under a new name without half files.
#include "host/comforts/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/comforts/screenshot_paths.h"
#include "host/host.h"
#include "host/outputs/surface_png.h"
#include "host/platform/data_file.h"

namespace host {
namespace {

constexpr int kMaxAttempts = 1000;  // names tried for one picture before giving up
constexpr int kMaxSide = 16384;     // a larger drawn size is not believed

// The largest user-dirs.dirs read; the real one is a few hundred bytes.
constexpr size_t kLargestUserDirs = 64 << 10;

// The file's text; empty when it is missing, not a regular file or too large.
std::string ReadSmallFile(const std::string& path) {
  std::string text;
  if (path.empty() || !ReadDataFile(path, kLargestUserDirs, &text).Ok()) return {};
  return text;
}

// Makes `folder` and its parents; true when it is a folder now.
bool MakeFolder(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error);
}

// Flushes the file at `path` to the disk, so that the rename that follows
// never shows a name over missing data after a crash.
void SyncFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Puts the finished `temp` under the name `final` unless that name is taken.
// 0 on success, else an errno value (EEXIST: taken).
int PlaceWithoutReplacing(const std::string& temp, const std::string& final) {
  if (link(temp.c_str(), final.c_str()) == 0) {
    unlink(temp.c_str());
    return 0;
  }
  int error = errno;
  if (error == EEXIST) return EEXIST;
  // Folders without hard links (some removable or network ones): check, then rename.
  if (access(final.c_str(), F_OK) == 0) return EEXIST;
  if (rename(temp.c_str(), final.c_str()) == 0) return 0;
  return errno;
}

// Creates a new hidden file in `folder` for a picture being written, with the
// permissions the user's umask gives new files. Its path, or empty with the
// reason in *error.
std::string CreateTempFile(const std::string& folder, std::string* error) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    std::string path = folder + "/.zorvites-shot-" + std::to_string(getpid()) + "-" +
                       std::to_string(counter++) + ".part";
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      close(fd);
      return path;
    }
    if (errno != EEXIST) break;
  }
  *error = "cannot write in " + folder + ": " + std::strerror(errno);
  return {};
}

std::string SizeText(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

ScreenshotFrame CopyScreenshotFrame(const SURFACE_VIEW& src, const RECT& srcRect, int drawnWidth,
                                    int drawnHeight) {
  ScreenshotFrame frame;
  if (!frame.Picture.Take(src)) return frame;
  frame.Src = srcRect;
  frame.DrawnWidth = drawnWidth;
  frame.DrawnHeight = drawnHeight;
  return frame;
}

std::vector<uint8_t> ScaleNearest(const SURFACE_VIEW& src, const RECT& srcRect, int width,
                                  int height) {
  std::vector<uint8_t> out;
  int srcWidth = srcRect.right - srcRect.left, srcHeight = srcRect.bottom - srcRect.top;
  if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return out;
  out.resize(size_t(width) * size_t(height));
  std::vector<int> columns(size_t(width), 0);
  for (int x = 0; x < width; ++x) {
    int sx = srcRect.left + int((int64_t(2 * x + 1) * srcWidth) / (2 * int64_t(width)));
    columns[size_t(x)] = std::clamp(sx, 0, src.Width - 1);
  }
  for (int y = 0; y < height; ++y) {
    int sy = srcRect.top + int((int64_t(2 * y + 1) * srcHeight) / (2 * int64_t(height)));
    const uint8_t* row = src.Pixels + ptrdiff_t(std::clamp(sy, 0, src.Height - 1)) * src.Pitch;
    uint8_t* dest = out.data() + size_t(y) * size_t(width);
    for (int x = 0; x < width; ++x) dest[x] = row[columns[size_t(x)]];
  }
  return out;
}

std::string ScreenshotFolder(std::string* error) {
  const char* homeVar = std::getenv("HOME");
  std::string home = homeVar ? homeVar : "";
  std::string userDirs = ReadSmallFile(UserDirsFile(std::getenv("XDG_CONFIG_HOME"), home));
  std::string pictures = PicturesDir(std::getenv("XDG_PICTURES_DIR"), userDirs, home);
  if (!pictures.empty() && MakeFolder(pictures + "/Zorvites")) return pictures + "/Zorvites";
  const std::string& settings = HostConfigDir();
  if (MakeFolder(settings)) return settings;
  *error = "cannot make a folder for screenshots (tried " +
           (pictures.empty() ? std::string() : pictures + "/Zorvites and ") + settings + ")";
  return {};
}

std::string WriteNewPng(const std::string& folder, const std::tm& when, const std::string& size,
                        const SURFACE_VIEW& view, std::string* error) {
  std::string tempPath = CreateTempFile(folder, error);
  if (tempPath.empty()) return {};
  if (!WriteSurfacePng(tempPath, view, error)) {
    unlink(tempPath.c_str());
    return {};
  }
  SyncFile(tempPath);
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    std::string path = folder + "/" + ScreenshotName(when, size, attempt);
    int placed = PlaceWithoutReplacing(tempPath, path);
    if (placed == 0) return path;
    if (placed != EEXIST) {
      *error = "cannot write " + path + ": " + std::strerror(placed);
      break;
    }
  }
  if (error->empty()) *error = "every name for the screenshot in " + folder + " is taken";
  unlink(tempPath.c_str());
  return {};
}

ScreenshotResult SaveScreenshot(const ScreenshotFrame& frame, const std::string& folder,
                                const std::tm& when) {
  ScreenshotResult result;
  if (frame.Picture.Pixels.empty()) {
    result.Error = "no frame has been shown yet";
    return result;
  }
  const SURFACE_VIEW whole = frame.Picture.View();
  std::string path = WriteNewPng(folder, when, "", whole, &result.Error);
  if (path.empty()) return result;
  result.Paths.push_back(path);

  int srcWidth = frame.Src.right - frame.Src.left, srcHeight = frame.Src.bottom - frame.Src.top;
  int width = frame.DrawnWidth, height = frame.DrawnHeight;
  bool scaled = width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
                (width != srcWidth || height != srcHeight);
  if (!scaled) return result;
  std::vector<uint8_t> pixels = ScaleNearest(whole, frame.Src, width, height);
  if (pixels.empty()) return result;
  SURFACE_VIEW shown{pixels.data(), width, width, height, frame.Picture.Colors};
  path = WriteNewPng(folder, when, SizeText(width, height), shown, &result.Error);
  if (!path.empty()) result.Paths.push_back(path);
  return result;
}

}  // namespace host
