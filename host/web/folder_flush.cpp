// In the browser the settings folder lives in IndexedDB: a replaced settings
// file is stored there at once. Storage that is full or unavailable fails the
// save, which the settings service tells the player once; the game plays on.
#include "host/platform/folder_flush.h"

#include <cerrno>
#include <cstdint>

#include "host/web/page_calls.h"

namespace host {

namespace {

// How long a store may take before the storage counts as unavailable.
constexpr double kStoreSeconds = 10.0;

}  // namespace

int FlushFolder(const std::string& directory) {
  (void)directory;
  int32_t done = 0;
  if (!zorvites_store_settings(&done)) return 0;  // on the real disk: nothing to store
  switch (web::WaitForFlag(&done, kStoreSeconds)) {
    case 1:
      return 0;
    case 3:
      return ENOSPC;
    default:
      return EIO;
  }
}

}  // namespace host
