// The backend in use, which every service of the host calls through: until
// HostStart has chosen one, and after HostFinish, the null backend stands in
// with a real clock and boxes told on stderr. The effects are recorded here.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

#include "host/backend.h"
#include "host/null/backend_null.h"

namespace host {
namespace {

// Stands in until HostStart has chosen a backend (and after HostFinish): the
// null backend with a real clock, and boxes told on stderr.
class NoBackend : public NullBackend {
 public:
  DWORD Milliseconds() override {
    auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  }
  int64_t Seconds() override { return static_cast<int64_t>(std::time(nullptr)); }
  void ShowMessageBox(const char* text, const char* caption, UINT) override {
    std::fprintf(stderr, "%s: %s\n", caption, text);
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Deliberately never destroyed: HostFinish ends the backend on the game's
// thread, and an exit() from another thread (a library giving up on a lost
// display) must not tear it down under the threads still using it.
std::unique_ptr<Backend>& Installed() {
  static auto* backend = new std::unique_ptr<Backend>();
  return *backend;
}

}  // namespace

Backend& ActiveBackend() {
  static NoBackend none;
  Backend* backend = Installed().get();
  return backend ? *backend : none;
}

void SetActiveBackend(std::unique_ptr<Backend> backend) { Installed() = std::move(backend); }

}  // namespace host

void HostRecordEvent(const char* kind, const std::string& details) {
  host::ActiveBackend().RecordEvent(kind, details);
}
