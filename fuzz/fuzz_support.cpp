// The silent backend, the scratch file and the checks shared by the image-file
// fuzz targets.
#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "host/null/backend_null.h"
#include "host/services/screen_context.h"
#include "host/window.h"

namespace {

// Grows with each message box until TakeMessageCount resets it, so a check sees only the messages
// since the previous take.
int gMessages = 0;
// Empty until Start has made the file, which also marks Start as done; WriteInput returns a
// pointer into this string.
std::string gScratch;

// Nothing is shown and nothing waits; message boxes are only counted.
class SilentBackend : public host::NullBackend {
 public:
  void ShowMessageBox(const char*, const char*, UINT) override { ++gMessages; }
};

void RemoveScratch() { std::remove(gScratch.c_str()); }

}  // namespace

namespace fuzz_support {

void Start() {
  if (!gScratch.empty()) return;
  host::SetActiveBackend(std::make_unique<SilentBackend>());
  const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  std::string pattern = std::string(folder) + "/zorvites_fuzz_XXXXXX";
  // mkstemp overwrites the X's in place, so pattern holds the real file name afterwards.
  int fd = mkstemp(pattern.data());
  if (fd < 0) Fail("cannot make the scratch file");
  close(fd);
  gScratch = pattern;
  // Runs on a normal exit only; the abort in Fail skips it, so the scratch file then stays behind.
  std::atexit(RemoveScratch);
}

// Each input gets a time stamp of its own: a pack refused once is not read
// again while its file looks unchanged, and every input must be read.
const char* WriteInput(const uint8_t* data, size_t size) {
  static long written = 0;
  std::FILE* file = std::fopen(gScratch.c_str(), "wb");
  // An empty input passes, since fwrite then returns 0, which equals size.
  if (!file || std::fwrite(data, 1, size, file) != size) Fail("cannot write the scratch file");
  std::fclose(file);
  ++written;
  // Access and modification time in whole seconds: 1 for the first input, 2 for the second. Set
  // after fclose, as flushing the data would change the modification time again.
  const timespec stamp[2] = {{written, 0}, {written, 0}};
  if (utimensat(AT_FDCWD, gScratch.c_str(), stamp, 0) != 0) Fail("cannot stamp the scratch file");
  return gScratch.c_str();
}

int TakeMessageCount() {
  int count = gMessages;
  gMessages = 0;
  return count;
}

MEM_DC& Surface() {
  // 61 is not a multiple of 4, so each row is stored in 64 bytes, 3 of them padding. The surface
  // is never deleted.
  static MEM_DC* surface = new MEM_DC(61, 37);
  return *surface;
}

void Exercise(const DIB& dib, bool palette, bool release) {
  DIB empty{};
  bool isEmpty = std::memcmp(&dib, &empty, sizeof empty) == 0;
  if (!isEmpty) {
    // Rows are padded to 4 bytes: 61 by 37 needs 64 * 37 = 2368. The 64-bit arithmetic keeps large
    // header values from overflowing.
    int64_t rows = ((int64_t(dib.Info.biWidth) + 3) & ~int64_t(3)) * dib.Info.biHeight;
    if (!dib.hBits || !dib.Palette || dib.Info.biWidth < 0 || dib.Info.biHeight < 0 ||
        rows > int64_t(dib.Info.biSizeImage))
      Fail("an image whose pixel block cannot hold its rows");
  }
  MEM_DC& dc = Surface();
  dc.DibBlt(dib, 0, 0);
  // Starts beyond the top left corner; the blit at (50, 30) crosses the far edges once an image
  // exceeds 11 by 7.
  dc.DibBlt(dib, -2, -3);
  dc.TransBlt(dib, 50, 30, 0);
  dc.TransBlt(dib, -1, 20, -1);
  if (palette) {
    HPALETTE made = dc.BitmapPalette(GetDC(nullptr), dib);
    // Clears the selection first, so the screen context does not keep a handle to the deleted
    // palette.
    host::MainScreenContext().Selected = nullptr;
    DeletePalette(made);
  }
  if (release) {
    // Copies share the blocks, so the caller must not use its own dib after this.
    dc.FreeDib(dib);
    if (TakeMessageCount() != 0) Fail("an image that could not be released");
  }
}

void Fail(const char* reason) {
  std::fprintf(stderr, "fuzz finding: %s\n", reason);
  std::abort();
}

}  // namespace fuzz_support
