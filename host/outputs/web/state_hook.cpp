// The page's test hook: the game's state document, as the headless runner
// writes it with --state-out, for the page's tests to read.
#include <emscripten/emscripten.h>

#include <string>

#include "host/backend.h"
#include "host/outputs/recorder.h"
#include "host/outputs/state_file.h"

// Returns the state document of the game as it runs. Called from the page's
// thread while the game's thread plays on: a test hook, read between ticks,
// not a consistent snapshot of one tick. The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zorvites_state_json() {
  static std::string text;
  host::StateDocument document;
  if (STATE_WRITER writer = host::StateWriter()) writer(document);
  text = document.Text(host::RecordedTick());
  return text.c_str();
}
