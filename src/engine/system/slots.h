// The home of everything that would otherwise be a global or a mutable static member. A slot holds one object of its
// type, made on first use, and ends with the running player; slots end in the reverse order of their making.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class Slots {
 public:
  // There is one set of slots at a time.
  Slots();
  Slots(const Slots&) = delete;
  ~Slots();

  // Throws when no player runs.
  static Slots& Current() { return current ? *current : ThrowNoPlayer(); }
  static bool Exist() { return current != nullptr; }

  template <class T>
  T& Get() {
    T* object = Find<T>();
    return object
               ? *object
               : *static_cast<T*>(Make(IndexOf<T>(), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
  }

  template <class T>
  T* Find() const {
    return static_cast<T*>(_objects[IndexOf<T>()].load(std::memory_order_acquire));
  }

  void Clear();

 private:
  static constexpr size_t kCapacity = 512;

  template <class T>
  static size_t IndexOf() {
    static const size_t index = NewIndex();
    return index;
  }

  static size_t NewIndex();
  [[noreturn]] static Slots& ThrowNoPlayer();
  void* Make(size_t index, std::shared_ptr<void> (*make)());

  static inline Slots* current = nullptr;

  std::array<std::atomic<void*>, kCapacity> _objects{};
  std::recursive_mutex _mutex;  // Making one slot may make another.
  std::vector<std::pair<size_t, std::shared_ptr<void>>> _made;
};

// Any thread may reach a slot; guarding what is in it is the slot's own business.
template <class T>
T& Slot() {
  return Slots::Current().Get<T>();
}

// Null unless the slot has been made: for destructors, and for code that should not bring a system to life.
template <class T>
T* FindSlot() {
  return Slots::Exist() ? Slots::Current().Find<T>() : nullptr;
}

}  // namespace engine
