// In the page a message box is drawn by the page itself, not by a child
// process: there is no process to watch or to end.
#include "host/sdl/box_process.h"

namespace host::sdl {

BoxProcessGuard::BoxProcessGuard(std::optional<double> secondsLeft) { (void)secondsLeft; }

BoxProcessGuard::~BoxProcessGuard() = default;

void BoxProcessGuard::WatchDeadline(double secondsLeft) { (void)secondsLeft; }

void EndMessageBox() {}

}  // namespace host::sdl
