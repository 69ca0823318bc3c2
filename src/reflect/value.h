// Whatever passes between native code and a script, a template or a message: nil, a boolean, a number, a text or an
// object. Lists, maps and functions are objects.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "reflect/object.h"

namespace reflect {

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(std::same_as<bool> auto value) : _value(value) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Value(T value) : _value(static_cast<int64_t>(value)) {}
  Value(std::floating_point auto value) : _value(static_cast<double>(value)) {}
  Value(std::string value) : _value(std::move(value)) {}
  Value(std::string_view value) : _value(std::string(value)) {}
  Value(const char* value) : _value(std::string(value)) {}
  template <std::derived_from<Object> T>
  Value(std::shared_ptr<T> object) {
    if (object) _value = std::shared_ptr<Object>(std::move(object));
  }

  bool IsNil() const { return _value.index() == 0; }

  // Each is null when the value is of another kind.
  const bool* boolean() const { return std::get_if<bool>(&_value); }
  const int64_t* integer() const { return std::get_if<int64_t>(&_value); }
  const double* fraction() const { return std::get_if<double>(&_value); }
  const std::string* text() const { return std::get_if<std::string>(&_value); }
  Object* object() const {
    const auto* object = std::get_if<std::shared_ptr<Object>>(&_value);
    return object ? object->get() : nullptr;
  }
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(object());
  }

  // As a placeholder shows it: nil is empty, an object gives its `ToString` or else its class.
  std::string ToString() const;

  // What an error calls a value of this kind: "nil", "string", "Engine.Transform".
  std::string KindName() const;

  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<Object>> _value;
};

// As the last parameter of a described function, this takes all remaining arguments.
using Values = std::span<const Value>;

// `base::Format` for arguments that came from a script.
std::string FormatValues(std::string_view pattern, Values arguments);

// Anything that can be called with values; a script's function is one.
class Function : public Object {
 public:
  virtual Value Call(Values arguments) = 0;

  // Equal for two objects that stand for the same function.
  virtual const void* identity() const { return this; }
};

}  // namespace reflect
