// What the benchmarks share. Each one measures its subject and its yardstick in the same run, and reports every
// figure beside its target.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

// Calls of `malloc` and `realloc` on this thread, which is where `new` and Lua get their memory.
int64_t AllocationsOf(const std::function<void()>& work);

double SecondsOf(const std::function<void()>& work);

// The best time of each, taken in turns so that a busy machine slows both alike.
struct Times {
  double ratio() const { return subject / yardstick; }

  double subject;
  double yardstick;
};
Times Compare(const std::function<void()>& subject, const std::function<void()>& yardstick, int rounds = 15);

// Adds figures to the benchmark's line. One that is above its limit is marked "MISSED".
class Report {
 public:
  explicit Report(benchmark::State& state) : _state(state) {}
  Report& AtMost(const std::string& name, double figure, double limit);
  Report& Note(const std::string& name, double figure);

 private:
  benchmark::State& _state;
  std::string _label;
};

}  // namespace bench
