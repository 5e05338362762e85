// The game's getter of the Start button's command, kept for the real window.
#include "host/run/start_command.h"

#include "host/host.h"

namespace host {
namespace {

START_COMMAND gStartCommand = nullptr;

}  // namespace

UINT StartButtonCommand() { return gStartCommand ? gStartCommand() : 0; }

}  // namespace host

void HostSetStartCommand(START_COMMAND command) { host::gStartCommand = command; }
