// A slot for one function, native or from a script. Calling an empty slot does nothing, and a running function may
// replace itself or destroy the slot.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace base {

template <class Signature>
class Callback;

template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires(!std::same_as<F, Callback> && std::is_invocable_r_v<Result, F&, Args...>)
  Callback(F function) : Callback(std::move(function), nullptr, nullptr) {}

  // For the binding: `origin` is the script function behind `function`, and equal identities make equal callbacks.
  Callback(std::function<Result(Args...)> function, std::shared_ptr<void> origin, const void* identity)
      : _target(std::make_shared<Target>(Target{std::move(function), std::move(origin), identity})) {}

  Result operator()(Args... args) const {
    const std::shared_ptr<Target> running = _target;
    return running ? running->function(std::forward<Args>(args)...) : Result();
  }

  explicit operator bool() const { return _target != nullptr; }
  bool operator==(const Callback& other) const { return identity() == other.identity(); }

  std::shared_ptr<void> origin() const { return _target ? _target->origin : nullptr; }

 private:
  struct Target {
    std::function<Result(Args...)> function;
    std::shared_ptr<void> origin;
    const void* identity;
  };

  const void* identity() const { return _target && _target->identity ? _target->identity : _target.get(); }

  std::shared_ptr<Target> _target;
};

}  // namespace base
