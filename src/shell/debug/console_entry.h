// The log console's lines and the ring that keeps the latest of them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/system/log.h"

namespace shell {

struct ConsoleEntry {
  struct LogInfo {
    std::string LogTime;     // Local time of arrival, "[HH:mm:ss]".
    std::string LogString;   // The message.
    std::string StackTrace;  // "" when none.
    engine::LogType Type = engine::LogType::Log;
  };
};

// A ring of the `capacity` items added last; adding past it overwrites the oldest.
template <class T>
class CircularList {
 public:
  explicit CircularList(int capacity) : _array(static_cast<size_t>(std::max(capacity, 1))) {}

  int ItemsAdded() const { return _itemsAdded; }
  int capacity() const { return static_cast<int>(_array.size()); }

  void Add(T item) {
    _array[static_cast<size_t>(_itemsAdded) % _array.size()] = std::move(item);
    ++_itemsAdded;
  }

  // The items are unreachable from now on, though the array keeps them.
  void Clear() { _itemsAdded = 0; }

  // The items from sequence number `index` on that the ring still holds, oldest first.
  std::vector<T> GetRange(int index) const {
    const int start = std::max(index, _itemsAdded - capacity());
    std::vector<T> items;
    for (int at = std::max(start, 0); at < _itemsAdded; ++at)
      items.push_back(_array[static_cast<size_t>(at) % _array.size()]);
    return items;
  }

 private:
  std::vector<T> _array;
  int _itemsAdded = 0;
};

}  // namespace shell
