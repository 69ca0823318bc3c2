/*
 * Holds one object per type in a table and ends the objects in the reverse order of their making.
 * Get reads the table without a lock and calls Make only when it finds null; Make and Clear change
 * it under the mutex. A type keeps its index for the whole process, so the same index serves one
 * player after another.
 */
#include "engine/system/slots.h"

#include "base/error.h"

namespace engine {

Slots::Slots() {
  if (current) throw base::Error("another player is running");
  current = this;
}

Slots::~Slots() {
  // `current` stays set meanwhile, so that destructors can still reach the other slots.
  Clear();
  current = nullptr;
}

void Slots::Clear() {
  std::unique_lock lock(_mutex);
  while (!_made.empty()) {
    auto [index, object] = std::move(_made.back());
    _made.pop_back();
    // Null before the destructor runs, so FindSlot no longer hands out the dying object.
    _objects[index] = nullptr;
    // A destructor may wait for a thread that is reaching for another slot.
    lock.unlock();
    object.reset();
    lock.lock();
  }
}

size_t Slots::NewIndex() {
  static std::atomic<size_t> count = 0;
  const size_t index = count++;
  if (index >= kCapacity) throw base::Error("too many kinds of slot");
  return index;
}

Slots& Slots::ThrowNoPlayer() { throw base::Error("no player is running"); }

void* Slots::Make(size_t index, std::shared_ptr<void> (*make)()) {
  const std::lock_guard lock(_mutex);
  // Two threads may both have found null; the second one finds the first one's object here.
  if (!_objects[index]) {
    std::shared_ptr<void> object = make();
    // Added after `make` returns, so slots made by its constructor stand earlier in _made and
    // outlive this one.
    _objects[index] = _made.emplace_back(index, std::move(object)).second.get();
  }
  return _objects[index];
}

}  // namespace engine
