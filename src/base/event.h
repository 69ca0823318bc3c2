// A list of listeners, called in the order they were added. Any thread may add and remove; raising calls the
// listeners of that moment, on the raising thread, so a listener may change the list or destroy the event.
#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "base/callback.h"

namespace base {

template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

  // Answers the listener, which is what `Remove` needs.
  Listener Add(Listener listener) {
    if (listener) Change([&](Listeners& listeners) { listeners.push_back(listener); });
    return listener;
  }

  // Undoes the latest `Add` of this listener.
  void Remove(const Listener& listener) {
    Change([&](Listeners& listeners) {
      const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
      if (found != listeners.rend()) listeners.erase(std::next(found).base());
    });
  }

  void Clear() {
    Change([](Listeners& listeners) { listeners.clear(); });
  }

  bool empty() const { return Snapshot() == nullptr; }

  // An exception from a listener reaches the caller, and the listeners after it are not called.
  void Raise(Args... args) const {
    if (const auto listeners = Snapshot()) {
      for (const Listener& listener : *listeners) listener(args...);
    }
  }

  // Calls every listener; an exception from one goes to `failed`, and the listeners after it are still called.
  template <class Failed>
  void RaiseEach(Failed failed, Args... args) const {
    if (const auto listeners = Snapshot()) {
      for (const Listener& listener : *listeners) {
        try {
          listener(args...);
        } catch (const std::exception& error) {
          failed(error);
        }
      }
    }
  }

 private:
  using Listeners = std::vector<Listener>;

  std::shared_ptr<const Listeners> Snapshot() const {
    const std::lock_guard lock(_mutex);
    return _listeners;
  }

  template <class Edit>
  void Change(Edit edit) {
    std::shared_ptr<const Listeners> old;  // Outlives the lock: freeing a listener may run any destructor.
    const std::lock_guard lock(_mutex);
    old = _listeners;
    Listeners changed = old ? *old : Listeners();
    edit(changed);
    _listeners = changed.empty() ? nullptr : std::make_shared<const Listeners>(std::move(changed));
  }

  mutable std::mutex _mutex;
  std::shared_ptr<const Listeners> _listeners;
};

}  // namespace base
