// The program's clocks: milliseconds since start and calendar seconds, both
// from the backend (virtual in scripted runs).
#include "host/backend.h"
#include "host/mmsystem.h"

DWORD timeGetTime() { return host::ActiveBackend().Milliseconds(); }

int64_t HostTime(int64_t* out) {
  int64_t seconds = host::ActiveBackend().Seconds();
  if (out) *out = seconds;
  return seconds;
}
