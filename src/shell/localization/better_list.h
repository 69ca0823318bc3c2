// A growable list that keeps its storage when emptied, so that the word-table readers can hand out one row after
// another without allocating for each. `buffer` may be longer than the list: only the first `size` elements belong to
// it. Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace shell {

template <class T>
class BetterList {
 public:
  // Above 0 when the first element belongs after the second.
  using CompareFunc = std::function<int32_t(const T&, const T&)>;

  T* begin() { return buffer.data(); }
  T* end() { return buffer.data() + size; }
  const T* begin() const { return buffer.data(); }
  const T* end() const { return buffer.data() + size; }

  T& operator[](int32_t index) { return buffer[static_cast<size_t>(index)]; }
  const T& operator[](int32_t index) const { return buffer[static_cast<size_t>(index)]; }

  void Clear() { size = 0; }

  // Gives the storage back.
  void Release() {
    buffer = {};
    size = 0;
  }

  void Add(T item) {
    if (IsFull()) AllocateMore();
    buffer[static_cast<size_t>(size++)] = std::move(item);
  }

  // An index outside the list appends.
  void Insert(int32_t index, T item) {
    if (IsFull()) AllocateMore();
    if (index < 0 || index >= size) {
      buffer[static_cast<size_t>(size++)] = std::move(item);
      return;
    }
    std::move_backward(begin() + index, end(), end() + 1);
    buffer[static_cast<size_t>(index)] = std::move(item);
    ++size;
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  int32_t IndexOf(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int32_t>(found - begin());
  }

  bool Remove(const T& item) {
    const int32_t index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }

  // An index outside the list is ignored.
  void RemoveAt(int32_t index) {
    if (index < 0 || index >= size) return;
    std::move(begin() + index + 1, end(), begin() + index);
    buffer[static_cast<size_t>(--size)] = T();
  }

  // The default value when the list is empty.
  T Pop() {
    if (size == 0) return T();
    T last = std::move(buffer[static_cast<size_t>(--size)]);
    buffer[static_cast<size_t>(size)] = T();
    return last;
  }

  // Makes the storage exactly as long as the list.
  void Trim() {
    if (size <= 0) {
      Release();
    } else if (static_cast<size_t>(size) < buffer.size()) {
      buffer.resize(static_cast<size_t>(size));
      buffer.shrink_to_fit();
    }
  }

  // The storage itself, trimmed: not a copy.
  std::vector<T>& ToArray() {
    Trim();
    return buffer;
  }

  // Stable. A pass that ends without a swap ends the sort; the next pass starts just before the pairs that the last one
  // found in order ahead of its first swap, which makes a nearly sorted list quick.
  void Sort(const CompareFunc& comparer) {
    int32_t start = 0;
    const int32_t last = size - 1;
    for (bool changed = true; changed;) {
      changed = false;
      for (int32_t index = start; index < last; ++index) {
        T& first = buffer[static_cast<size_t>(index)];
        T& second = buffer[static_cast<size_t>(index) + 1];
        if (comparer(first, second) > 0) {
          std::swap(first, second);
          changed = true;
        } else if (!changed) {
          start = std::max(index - 1, 0);
        }
      }
    }
  }

  std::vector<T> buffer;
  int32_t size = 0;

 private:
  bool IsFull() const { return static_cast<size_t>(size) == buffer.size(); }

  // Doubles the storage, to at least 8.
  void AllocateMore() { buffer.resize(std::max<size_t>(buffer.size() * 2, 8)); }
};

}  // namespace shell
