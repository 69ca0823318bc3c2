/*
 * Keeps a bounded list of calls and matches each new one against the failures waiting for it,
 * under one mutex.
 */
#include "desktop/journal.h"

#include <algorithm>

namespace desktop {

std::optional<int> Journal::Add(Entry entry) {
  const std::lock_guard lock(_mutex);
  // The search must come before the entry is moved into the list. It starts at the oldest failure,
  // so codes 5 and 7 told for the same method come out as 5, then 7.
  const auto failure = std::ranges::find_if(_failures, [&](const Failure& candidate) {
    return candidate.target == entry.target && candidate.method == entry.method;
  });
  // The 1001st call pushes out the first.
  if (_entries.size() == kCapacity) _entries.pop_front();
  _entries.push_back(std::move(entry));
  if (failure == _failures.end()) return std::nullopt;
  // Copied out first, because erasing ends the iterator.
  const int code = failure->code;
  _failures.erase(failure);
  return code;
}

void Journal::FailNext(std::string target, std::string method, int code) {
  const std::lock_guard lock(_mutex);
  _failures.push_back({std::move(target), std::move(method), code});
}

std::vector<Journal::Entry> Journal::Calls() const {
  const std::lock_guard lock(_mutex);
  return {_entries.begin(), _entries.end()};
}

}  // namespace desktop
