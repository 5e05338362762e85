// Bitmap files of any content: LoadBitmapA reads the one kind it is made for
// and refuses everything else in one message, and what it returns is safe to
// draw, to take a palette from and to release.
#include <cstdint>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* path = fuzz_support::WriteInput(data, size);
  DIB dib = fuzz_support::Surface().LoadBitmapA(path);
  if (fuzz_support::TakeMessageCount() > 1) fuzz_support::Fail("more than one message");
  fuzz_support::Exercise(dib, true, true);
  return 0;
}
