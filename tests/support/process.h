// Another program, run for real, with all that it prints collected.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "support/locations.h"

namespace support {

class Process {
 public:
  // The first word is the program, by path or by name.
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;

  // Kills it when it still runs.
  ~Process();

  int id() const { return _id; }
  void Signal(int signal) const;
  bool HasEnded();

  // The exit status, or the negated signal that ended it.
  int Wait();

  // Standard output and standard error so far.
  std::string Output() const;

  // False when the program ends, or a minute passes, before it has printed this `times` times.
  bool WaitForOutput(std::string_view text, int times = 1);

  // Once it has ended. Its `ru_maxrss` also counts the peak of this process, whose memory the program shared until it
  // started.
  const rusage& usage() const { return _usage; }

 private:
  void Reap(int options);

  TemporaryFolder _folder;
  int _id = 0;
  std::optional<int> _status;
  rusage _usage{};
};

}  // namespace support
