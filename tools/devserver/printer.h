// Where the server's lines go: one whole line at a time, whichever thread prints it.
#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace devserver {

class Printer {
 public:
  using Sink = std::function<void(const std::string& line)>;

  // Standard output, flushed at each line, when `sink` is empty.
  explicit Printer(Sink sink);

  void operator()(const std::string& line) const;

 private:
  Sink _sink;
  mutable std::mutex _mutex;
};

}  // namespace devserver
