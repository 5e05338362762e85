// Waiting on the game's thread for what the page's thread finishes later.
#include "host/web/page_calls.h"

#include <emscripten/threading.h>

#include <cmath>

namespace host::web {

int32_t WaitForFlag(int32_t* flag, double seconds) {
  double deadline = seconds < 0 ? INFINITY : emscripten_get_now() + seconds * 1000.0;
  for (;;) {
    int32_t value = __atomic_load_n(flag, __ATOMIC_SEQ_CST);
    if (value != 0) return value;
    double now = emscripten_get_now();
    if (now >= deadline) return 0;
    double wait = std::fmin(deadline - now, 100.0);
    emscripten_futex_wait(flag, 0, wait);
  }
}

}  // namespace host::web
