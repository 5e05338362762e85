// The null backend's view and dialogs.
#include "host/null/backend_null.h"

namespace host {

namespace {

constexpr int kViewSide = 500;

}  // namespace

void NullBackend::ViewSize(int* width, int* height) {
  *width = kViewSide;
  *height = kViewSide;
}

void NullBackend::RunDialog(DialogRun& dialog) {
  dialog.Ended = true;
  dialog.Result = 0;
}

}  // namespace host
