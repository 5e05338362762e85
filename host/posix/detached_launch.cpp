// A program started by a double fork: the middle process is waited for at once,
// so the program is adopted by init, and a close-on-exec pipe tells whether the
// exec succeeded.
#include "host/platform/detached_launch.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace host {
namespace {

// Only async-signal-safe calls from here on: the caller may have other threads.
[[noreturn]] void ReportAndExit(int pipeOut, int error) {
  ssize_t written = write(pipeOut, &error, sizeof error);
  (void)written;  // nothing more to do if the parent cannot be told
  _exit(127);
}

[[noreturn]] void ExecTool(const char* path, char* const* argv, int pipeOut) {
  struct sigaction fallback = {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  for (int number = 1; number < NSIG; ++number) sigaction(number, &fallback, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  int null = open("/dev/null", O_RDONLY);
  if (null < 0 || dup2(null, STDIN_FILENO) < 0) ReportAndExit(pipeOut, errno);
  if (null != STDIN_FILENO) close(null);
  execv(path, argv);
  ReportAndExit(pipeOut, errno);
}

// The middle process: a new session, then the program's process, then gone.
[[noreturn]] void RunMiddle(const char* path, char* const* argv, int pipeOut) {
  setsid();
  pid_t tool = fork();
  if (tool == 0) ExecTool(path, argv, pipeOut);
  if (tool < 0) ReportAndExit(pipeOut, errno);
  _exit(0);
}

int WaitForExec(int pipeIn) {
  int error = 0;
  ssize_t got;
  do {
    got = read(pipeIn, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return errno;
  return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

}  // namespace

int StartDetached(const std::string& path, const std::vector<std::string>& argv) {
  if (argv.empty()) return EINVAL;
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return errno;
  // No handler of ours may run in the children before exec resets them.
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old);
  pid_t middle = fork();
  if (middle == 0) RunMiddle(path.c_str(), args.data(), report[1]);
  int forkError = middle < 0 ? errno : 0;
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  close(report[1]);
  if (middle > 0) {
    while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  int error = forkError ? forkError : WaitForExec(report[0]);
  close(report[0]);
  return error;
}

}  // namespace host
