#include "support/process.h"

#include <algorithm>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/error.h"

namespace support {

Process::Process(std::vector<std::string> command) {
  std::vector<char*> arguments(command.size() + 1);
  std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (_folder / "output").c_str(), O_WRONLY | O_CREAT, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  const int error = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw base::Error("cannot run " + command[0]);
}

Process::~Process() {
  Signal(SIGKILL);
  Wait();
}

void Process::Signal(int signal) const {
  if (!_status) kill(_id, signal);
}

bool Process::HasEnded() {
  Reap(WNOHANG);
  return _status.has_value();
}

int Process::Wait() {
  while (!_status) Reap(0);
  return *_status;
}

std::string Process::Output() const { return base::ReadFile(_folder / "output").value_or(""); }

bool Process::WaitForOutput(std::string_view text, int times) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (true) {
    const bool over = HasEnded() || std::chrono::steady_clock::now() > deadline;
    const std::string output = Output();
    int seen = 0;
    for (size_t at = output.find(text); at != std::string::npos && seen < times; at = output.find(text, at + 1)) ++seen;
    if (seen == times) return true;
    if (over) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void Process::Reap(int options) {
  int status = 0;
  if (_status || wait4(_id, &status, options, &_usage) != _id) return;
  _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace support
