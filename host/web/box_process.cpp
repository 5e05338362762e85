// In the page a message box is drawn by the page itself, not by a child
// process: there is no process to guard or to end.
#include "host/platform/box_process.h"

namespace host {

std::unique_ptr<BoxProcessGuard> GuardBoxProcess(std::optional<double> secondsLeft) {
  (void)secondsLeft;
  return nullptr;
}

void EndMessageBox() {}

}  // namespace host
