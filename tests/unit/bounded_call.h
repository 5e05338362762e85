// Runs a call in a child process and takes back the text it returns, so that
// a call that would block or never end is cut off at a time limit instead of
// hanging the test.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <string>

namespace bounded {

struct Outcome {
  bool Finished = false;  // false: still running at the limit, and killed
  std::string Text;       // what the call returned
};

inline Outcome Run(const std::function<std::string()>& call, int limitMs = 10000) {
  Outcome outcome;
  int fds[2];
  if (pipe(fds) != 0) return outcome;
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::string text = call();
    for (size_t done = 0; done < text.size();) {
      ssize_t wrote = write(fds[1], text.data() + done, text.size() - done);
      if (wrote <= 0) _exit(1);
      done += size_t(wrote);
    }
    _exit(0);
  }
  close(fds[1]);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  bool ended = false;
  while (child > 0 && !ended) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd wait{fds[0], POLLIN, 0};
    int ready = poll(&wait, 1, int(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char block[4096];
    ssize_t got = read(fds[0], block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) ended = got == 0;
    if (got > 0) outcome.Text.append(block, size_t(got));
  }
  close(fds[0]);
  if (child <= 0) return outcome;
  if (!ended) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.Finished = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return outcome;
}

}  // namespace bounded
