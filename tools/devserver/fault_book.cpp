#include "devserver/fault_book.h"

namespace devserver {

void FaultBook::Replace(Faults faults) {
  const std::lock_guard lock(_mutex);
  _faults = std::move(faults);
  _requests.clear();
}

FaultBook::Hit FaultBook::Take(std::string_view path) {
  const std::lock_guard lock(_mutex);
  Hit hit;
  if (const auto found = _faults.status.find(path); found != _faults.status.end()) hit.status = found->second;
  if (const auto found = _faults.cutAfter.find(path); found != _faults.cutAfter.end()) hit.cutAfter = found->second;
  hit.corrupted = _faults.corrupted.contains(path);
  if (!hit.status && !hit.cutAfter && !hit.corrupted) return hit;

  auto counted = _requests.find(path);
  if (counted == _requests.end()) counted = _requests.emplace(std::string(path), 0).first;
  if (_faults.times > 0 && counted->second >= _faults.times) return {};
  ++counted->second;
  return hit;
}

}  // namespace devserver
