// Sprite packs of any content: LoadSprites and LoadSprite load them or report
// them in one message, never read outside a block, and return images that are
// safe to draw, to take a palette from and to release.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"

namespace {

// Every image of the pack and its empty slots (the palette of the first of
// each), then the pack.
void CheckPack(DIB* pack) {
  if (!pack) fuzz_support::Fail("LoadSprites returned null");
  int count = SpriteCount(pack);
  int slots = count > kSpriteSlots ? count : kSpriteSlots;
  for (int i = 0; i < slots; ++i) fuzz_support::Exercise(pack[i], i == 0 || i == count, false);
  fuzz_support::Surface().FreeDibs(pack, 0, count);
  FreeSpriteArray(pack);
  if (fuzz_support::TakeMessageCount() != 0)
    fuzz_support::Fail("a pack that could not be released");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* path = fuzz_support::WriteInput(data, size);
  MEM_DC& dc = fuzz_support::Surface();
  DIB* pack = dc.LoadSprites(path);
  if (fuzz_support::TakeMessageCount() > 1) fuzz_support::Fail("more than one message");
  CheckPack(pack);
  // The wanted title comes from the input's last bytes, so matches are explored too.
  std::string title(reinterpret_cast<const char*>(data) + (size > 3 ? size - 3 : 0),
                    size > 3 ? 3 : size);
  for (const char* wanted : {title.c_str(), ""}) {
    DIB dib = dc.LoadSprite(path, wanted);
    if (fuzz_support::TakeMessageCount() > 1) fuzz_support::Fail("more than one message");
    fuzz_support::Exercise(dib, true, true);
  }
  return 0;
}
