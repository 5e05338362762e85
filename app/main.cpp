// The executable: reads the command line, starts the host (a real window or the
// scripted runner) and runs the game's own WinMain on it.
#include "app/Zorvites.h"
#include "app/invariants.h"
#include "app/resource.h"
#include "host/host.h"
#include "host/sdl/backend_sdl.h"
#include "host/window.h"

int main(int argc, char** argv) {
  HostOptions options;
  int exitCode = 0;
  if (!HostParseCommandLine(argc, argv, &options, &exitCode)) return exitCode;
  HostSetWindowBackend(host::MakeSdlBackend);
  exitCode = HostStart(options);
  if (exitCode != 0) return exitCode;
  HostSetStateWriter(WriteGameState);
  HostSetInvariantCheck(BrokenInvariant);
  HostSetStartCommand(StartButtonCommand);
  exitCode = WinMain(InstanceFromResources(&AppResources), nullptr, "", SW_SHOWNORMAL);
  return HostFinish(exitCode);
}
