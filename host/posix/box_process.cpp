// The message box's child process: a fork handler makes it die with the
// program and tells the program its id through a page both processes share.
#include "host/platform/box_process.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>

namespace host {

namespace {

// Shared between the program and the box's process.
struct SharedState {
  std::atomic<pid_t> Child{0};  // the box's process, once it has started
  std::atomic<int> Ended{0};    // the box is to end
};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "the shared page and the signal handler need lock-free atomics");

std::atomic<SharedState*> gShared{nullptr};
pid_t gProgram = 0;               // the process that shows the box
std::atomic<bool> gArmed{false};  // a guard lives: the next fork is the box's

// In the child of a fork, before anything else runs there.
void InForkedChild() {
  if (!gArmed.load()) return;
  gArmed.store(false);  // the box's own children are none of this
  // The program's way of ending on these signals is no use to the box.
  signal(SIGTERM, SIG_DFL);
  signal(SIGINT, SIG_DFL);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != gProgram) _exit(1);  // the program died before the line above
  SharedState* shared = gShared.load();
  shared->Child.store(getpid());
  if (shared->Ended.load()) _exit(1);  // ended before its id could be seen
}

void Setup() {
  void* page =
      mmap(nullptr, sizeof(SharedState), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  // Without a shared page the box still dies with the program; it only cannot
  // be ended early.
  gShared.store(page != MAP_FAILED ? new (page) SharedState : new SharedState);
  pthread_atfork(nullptr, nullptr, InForkedChild);
}

// The guard of the box's child process, with the watcher of its deadline.
class ChildGuard final : public BoxProcessGuard {
 public:
  explicit ChildGuard(std::optional<double> secondsLeft);
  ~ChildGuard() override;
  ChildGuard(const ChildGuard&) = delete;
  ChildGuard& operator=(const ChildGuard&) = delete;

 private:
  void WatchDeadline(double secondsLeft);

  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread watcher_;
};

ChildGuard::ChildGuard(std::optional<double> secondsLeft) {
  static std::once_flag once;
  std::call_once(once, Setup);
  gShared.load()->Child.store(0);
  gShared.load()->Ended.store(0);
  gProgram = getpid();
  gArmed.store(true);
  if (secondsLeft) watcher_ = std::thread(&ChildGuard::WatchDeadline, this, *secondsLeft);
}

ChildGuard::~ChildGuard() {
  // The box's process has been waited for: its id may soon be another's.
  gShared.load()->Child.store(0);
  gArmed.store(false);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  wake_.notify_all();
  if (watcher_.joinable()) watcher_.join();
}

void ChildGuard::WatchDeadline(double secondsLeft) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto deadline = std::chrono::steady_clock::now() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>(secondsLeft > 0 ? secondsLeft : 0));
  if (!wake_.wait_until(lock, deadline, [this] { return done_; })) EndMessageBox();
}

}  // namespace

std::unique_ptr<BoxProcessGuard> GuardBoxProcess(std::optional<double> secondsLeft) {
  return std::make_unique<ChildGuard>(secondsLeft);
}

void EndMessageBox() {
  SharedState* shared = gShared.load();
  if (!shared) return;
  shared->Ended.store(1);
  pid_t child = shared->Child.load();
  if (child > 0) kill(child, SIGKILL);
}

}  // namespace host
