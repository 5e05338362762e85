// The --state-out document of a run, scripted or real: `{`, the game's members
// one per line, `"Tick": tick`, `}`: valid JSON that diffs line by line.
// Internal to host/outputs/.
#pragma once

#include <string>

#include "host/host.h"

namespace host {

// Builds the document from the members the game hands over one by one.
class StateDocument : public HostStateMembers {
 public:
  void Add(const char* name, const std::string& value) override;
  // The whole document, ending with the tick the state belongs to.
  std::string Text(int64_t tick) const;

 private:
  std::string members_;
};

// Writes the game's state (from the writer HostSetStateWriter set, none when
// there is none) with `tick` to `path`. False, with the reason on stderr, on failure.
bool WriteStateFile(const std::string& path, int64_t tick);

}  // namespace host
