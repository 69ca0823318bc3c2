/*
 * Writes each line and its newline in one flushed call, and holds a lock while the sink runs, so
 * lines do not interleave.
 */
#include "devserver/printer.h"

#include <cstdio>

namespace devserver {

Printer::Printer(Sink sink) : _sink(std::move(sink)) {
  if (_sink) return;
  _sink = [](const std::string& line) {
    const std::string whole = line + "\n";
    std::fwrite(whole.data(), 1, whole.size(), stdout);
    std::fflush(stdout);
  };
}

void Printer::operator()(const std::string& line) const {
  const std::lock_guard lock(_mutex);
  _sink(line);
}

}  // namespace devserver
