/*
 * Times work, counts its allocations and writes figures into a benchmark's label. The malloc and
 * realloc defined here replace the C library's for the program: they add one to the calling
 * thread's counter and pass the request on, and AllocationsOf takes the difference across the
 * work.
 */
#include "measure.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

namespace {
// One counter for each thread, so allocations of other threads are left out, even those made on
// behalf of the work.
thread_local int64_t allocations = 0;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the C library's names for its own allocator.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_realloc(void* memory, size_t size);

// No matching free is needed, as the memory still comes from the library's own allocator.
void* malloc(size_t size) {
  ++allocations;
  return __libc_malloc(size);
}

void* realloc(void* memory, size_t size) {
  ++allocations;
  return __libc_realloc(memory, size);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace bench {

int64_t AllocationsOf(const std::function<void()>& work) {
  const int64_t before = allocations;
  work();
  return allocations - before;
}

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Times Compare(const std::function<void()>& subject, const std::function<void()>& yardstick, int rounds) {
  Times best{SecondsOf(subject), SecondsOf(yardstick)};
  for (int round = 1; round < rounds; ++round) {
    // Braced values are evaluated from left to right, so subject and yardstick keep taking turns.
    best = {std::min(best.subject, SecondsOf(subject)), std::min(best.yardstick, SecondsOf(yardstick))};
  }
  return best;
}

Report& Report::AtMost(const std::string& name, double figure, double limit) {
  // A figure equal to its limit passes; one that is not a number fails the comparison and is
  // marked as missed.
  return Note(fmt::format("{}{} (target <= {})", figure <= limit ? "" : "MISSED ", name, limit), figure);
}

Report& Report::Note(const std::string& name, double figure) {
  _label += fmt::format("{}{}: {:.4g}", _label.empty() ? "" : "; ", name, figure);
  _state.SetLabel(_label);
  return *this;
}

}  // namespace bench
