// Lays out the game's state as JSON with one top-level member per line.
#include "host/outputs/state_file.h"

#include "host/backend.h"
#include "host/outputs/output_file.h"

namespace host {

void StateDocument::Add(const char* name, const std::string& value) {
  members_ += "  \"";
  members_ += name;
  members_ += "\": " + value + ",\n";
}

std::string StateDocument::Text(int64_t tick) const {
  return "{\n" + members_ + "  \"Tick\": " + std::to_string(tick) + "\n}\n";
}

bool WriteStateFile(const std::string& path, int64_t tick) {
  StateDocument document;
  if (STATE_WRITER writer = StateWriter()) writer(document);
  return WriteWholeFile(path, document.Text(tick));
}

}  // namespace host
