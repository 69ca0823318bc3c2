// Gives a variable a value until the end of the scope, however that is left.
#pragma once

#include <utility>

namespace base {

template <class T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, T value) : _variable(variable), _before(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ~ScopedValue() { _variable = std::move(_before); }

 private:
  T& _variable;
  T _before;
};

}  // namespace base
