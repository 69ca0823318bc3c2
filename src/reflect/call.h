// One call of a described function: the values that go in and those that come out. Nothing here touches the heap.
#pragma once

#include <cstring>
#include <memory>

#include "base/error.h"
#include "reflect/value.h"

namespace reflect {

// A few values on the stack.
template <size_t kCapacity>
class ValueList {
 public:
  ValueList() {}
  ValueList(const ValueList&) = delete;
  ~ValueList() { std::destroy_n(_values, _size); }

  // `make` answers the value, which is then built in place.
  template <class Make>
  void Emplace(Make make) {
    if (_size == kCapacity) throw base::Error("too many values");
    new (&_values[_size]) Value(make());
    ++_size;
  }

  Values values() const { return {_values, _size}; }

 private:
  union {
    Value _values[kCapacity];
  };
  size_t _size = 0;
};

struct Call {
  Call(Object* self, Values arguments) : self(self), arguments(arguments) {}

  // Missing arguments read as nil.
  const Value& NextArgument() { return taken++ < arguments.size() ? arguments[taken - 1] : kNil; }

  Value FirstResult() const { return results.values().empty() ? Value() : results.values().front(); }

  static inline const Value kNil;

  Object* self;
  Values arguments;
  size_t taken = 0;      // While arguments are being converted, the number of the current one; else 0.
  ValueList<4> results;  // The return value, then the out parameters.
};

// A pointer to a function or a member, with the code that knows its type. Members of one signature share that code,
// which keeps the descriptions quick to compile.
class Thunk {
 public:
  using Code = void (*)(const Thunk&, Call&);

  Thunk() = default;
  template <class Pointer>
  Thunk(Code code, Pointer pointer) : _code(code) {
    static_assert(sizeof(Pointer) <= sizeof(_pointer));
    std::memcpy(_pointer, &pointer, sizeof(Pointer));
  }

  template <class Pointer>
  Pointer pointer() const {
    Pointer pointer;
    std::memcpy(&pointer, _pointer, sizeof(Pointer));
    return pointer;
  }

  explicit operator bool() const { return _code != nullptr; }
  void operator()(Call& call) const { _code(*this, call); }

 private:
  Code _code = nullptr;
  char _pointer[2 * sizeof(void*)] = {};
};

}  // namespace reflect
