#include "devserver/fault_book.h"

#include "base/digest.h"

namespace devserver {
namespace {

// A well-mixed 64-bit number from any other.
uint64_t Mix(uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

// From 0 up to 1.
double Share(uint64_t value) { return static_cast<double>(value >> 11) * 0x1p-53; }

}  // namespace

void FaultBook::Replace(Faults faults) {
  const std::lock_guard lock(_mutex);
  _faults = std::move(faults);
  _requests.clear();
  _drawn.clear();
}

FaultBook::Hit FaultBook::Take(std::string_view path) {
  const std::lock_guard lock(_mutex);
  Hit hit;
  if (const auto found = _faults.status.find(path); found != _faults.status.end()) hit.status = found->second;
  if (const auto found = _faults.cutAfter.find(path); found != _faults.cutAfter.end()) hit.cutAfter = found->second;
  hit.corrupted = _faults.corrupted.contains(path);
  if (!hit.status && !hit.cutAfter && !hit.corrupted) return Draw(path);

  auto counted = _requests.find(path);
  if (counted == _requests.end()) counted = _requests.emplace(std::string(path), 0).first;
  if (_faults.times > 0 && counted->second >= _faults.times) return {};
  ++counted->second;
  return hit;
}

FaultBook::Hit FaultBook::Draw(std::string_view path) {
  Hit hit;
  if (!_faults.random) return hit;
  auto counted = _drawn.find(path);
  if (counted == _drawn.end()) counted = _drawn.emplace(std::string(path), 0).first;
  const uint64_t draw =
      Mix(Mix(_faults.random->seed) ^ (static_cast<uint64_t>(base::Crc32(path)) << 32) ^ counted->second++);
  if (Share(draw) >= _faults.random->chance) return hit;
  switch (Mix(draw) % 3) {
    case 0: hit.status = 500; break;
    case 1: hit.cutShare = Share(Mix(draw + 1)); break;
    default: hit.corrupted = true;
  }
  return hit;
}

}  // namespace devserver
