// How a run's setting is chosen: the choice made for this run alone (on the
// command line, or in the environment) wins, else the settings file's value.
#pragma once

#include <optional>
#include <type_traits>

namespace host {

// The value a run goes by: `forThisRun` when it was given, else `fromFile`,
// which is either the value the settings file gave or a function that reads
// it, called only when it is needed. The choice for this run is never written
// to the file.
template <typename T, typename FromFile>
T Chosen(const std::optional<T>& forThisRun, const FromFile& fromFile) {
  if (forThisRun) return *forThisRun;
  if constexpr (std::is_invocable_v<const FromFile&>) {
    return fromFile();
  } else {
    return fromFile;
  }
}

}  // namespace host
