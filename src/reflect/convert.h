// How each C++ type becomes a `Value` and comes back from one.
//
//   bool, integers, float, double, std::string, enumerations   as themselves, range-checked; a float refuses NaN
//   std::optional<T>                                           T or nil
//   T& for an Object                                           a live object
//   T*, std::shared_ptr<T>                                     a live object or nil
//   Handle<T>                                                  an object, live or destroyed, or nil
//   std::vector, std::deque, std::map, std::unordered_map      a table
//   base::Callback                                             a function or nil
//   Value                                                      anything, unchanged
//   any other struct                                           a record: a copy, or a table of its fields
#pragma once

#include <array>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "base/callback.h"
#include "base/event.h"
#include "reflect/byte_array.h"
#include "reflect/collection.h"
#include "reflect/type.h"

namespace reflect {

// Also holds for a const T, so the pointer conversions below accept `const T*` as well.
template <class T>
concept ObjectType = std::derived_from<T, Object>;
// An exact match on the two containers with their default allocators. std::string has a value_type
// too but equals neither, so it is not taken for a list.
template <class T>
concept ListType =
    std::same_as<T, std::vector<typename T::value_type>> || std::same_as<T, std::deque<typename T::value_type>>;
template <class T>
concept MapType = requires { typename T::mapped_type; };

// Each conversion has `Describe()`, `From(value)`, `To(native)`, and `kNullable` when nil is one of its values.
template <class T>
struct Convert;

// The one `Type` of T. Its members arrive when T is described.
template <class T>
Type& TypeOf() {
  // Runs `Describe()` once per T, on first use. Conversions that forward, such as
  // std::optional<int> to int, therefore share one Type object. The Type of a record or a class is
  // made without visiting its members, so a struct that holds a vector of itself does not re-enter
  // this initialization.
  static Type& type = Convert<std::remove_cvref_t<T>>::Describe();
  return type;
}

template <class T>
Value ToValue(T&& native) {
  // Forwarding lets a temporary record or string be moved into the Value; an lvalue is copied.
  return Convert<std::remove_cvref_t<T>>::To(std::forward<T>(native));
}

// Throws `Mismatch`.
template <class T>
decltype(auto) FromValue(const Value& value) {
  // `decltype(auto)` keeps the references some conversions return: T& for an Object, const
  // std::string& for text. Such text belongs to `value`, so it must not outlive it.
  return Convert<std::remove_cvref_t<T>>::From(value);
}

// The name of a described enumeration's member, or else its number.
template <class Enum>
std::string NameOf(Enum member) {
  const Type::Enumerator* found = TypeOf<Enum>().FindEnumerator(static_cast<int64_t>(member));
  return found ? std::string(found->name) : std::to_string(static_cast<int64_t>(member));
}

// A record while it is a value.
template <class T>
struct Boxed final : Object {
  // The default argument value-initializes the record, so a box made without arguments holds T{}.
  explicit Boxed(T record = {}) : record(std::move(record)) {}
  T record;
};

// The parts of the conversions that do not depend on the C++ type.
Type& NewType(Kind kind, std::string name = {});
Type& NewIntegerType(Kind kind, int64_t min, int64_t max);
Type& NewObjectType(Kind kind, bool (*holds)(const Object&));
// As used here, `element` is the item type of a list or map or the result of a callback, null when
// that is void. `key` is set for maps, and `parameters` for callbacks and events.
Type& NewCompositeType(Kind kind, const Type* element, const Type* key, std::initializer_list<const Type*> parameters);
std::optional<int64_t> AsInteger(const Value& value, const Type& type);
int64_t ToInteger(const Value& value, const Type& type);
double ToNumber(const Value& value, const Type& type, bool allowNaN);
const std::string& ToText(const Value& value);
Object& ToObject(const Value& value, const Type& type);
const Collection& ToCollection(const Value& value, const Type& type);
std::shared_ptr<Object> ToRecord(const Value& value, const Type& type);
std::shared_ptr<Function> ToFunction(const Value& value, const Type& type);
std::shared_ptr<ByteArray> ToByteArray(const Value& value);

// The test a Type keeps as a plain function pointer. The dynamic_cast also accepts classes derived
// from T, and Object itself needs no cast.
template <class T>
bool Holds(const Object& object) {
  return std::same_as<T, Object> || dynamic_cast<const T*>(&object);
}

// The fallback for plain structs. The record is copied out of its box and moved into a new one, so
// later changes to the native struct do not reach the Value, nor the other way round.
template <class T>
struct Convert {
  static_assert(std::is_class_v<T>, "this type cannot pass as a value");
  static Type& Describe() { return NewObjectType(Kind::Record, Holds<Boxed<T>>); }
  // The pointer from ToRecord may be the sole owner of the box. It lives until the end of this
  // statement, and the record is copied out before that, so returning a reference instead would
  // dangle.
  static T From(const Value& value) { return static_cast<Boxed<T>&>(*ToRecord(value, TypeOf<T>())).record; }
  static Value To(T record) { return std::shared_ptr<Object>(std::make_shared<Boxed<T>>(std::move(record))); }
};

template <>
struct Convert<Value> {
  static constexpr bool kNullable = true;
  static Type& Describe() { return NewType(Kind::Any, "any"); }
  static const Value& From(const Value& value) { return value; }
  static Value To(Value value) { return value; }
};

template <>
struct Convert<bool> {
  static Type& Describe() { return NewType(Kind::Boolean, "boolean"); }
  static bool From(const Value& value) {
    // There is no truthiness: a value that does not hold a boolean is refused, not converted.
    if (!value.boolean()) throw Mismatch(TypeOf<bool>(), value);
    return *value.boolean();
  }
  static Value To(bool value) { return value; }
};

template <std::integral T>
struct Convert<T> {
  // An unsigned 64-bit integer passes as the signed one with the same bits, which is Lua's own rule.
  using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(int64_t), int64_t, T>>;
  // An int8_t gets -128 to 127. A uint64_t gets the int64_t range, so its largest value travels as
  // -1 and the cast in From restores the bits.
  static Type& Describe() { return NewIntegerType(Kind::Integer, Limits::min(), Limits::max()); }
  static T From(const Value& value) {
    const int64_t* exact = value.integer();
    // The common case, an integer already in range, is settled here without a call. The rest, such
    // as 300 for a uint8_t or a value that is no integer, goes to ToInteger with the Type that
    // states the range.
    const bool fits = exact && *exact >= Limits::min() && *exact <= Limits::max();
    return static_cast<T>(fits ? *exact : ToInteger(value, TypeOf<T>()));
  }
  static Value To(T value) { return value; }
};

template <class T>
  requires std::is_enum_v<T>
struct Convert<T> {
  using Limits = typename Convert<std::underlying_type_t<T>>::Limits;
  // The range is that of the underlying type, not of the members: over uint8_t it is 0 to 255.
  // NameOf therefore has a number to fall back on.
  static Type& Describe() { return NewIntegerType(Kind::Enum, Limits::min(), Limits::max()); }
  static T From(const Value& value) { return static_cast<T>(ToInteger(value, TypeOf<T>())); }
  static Value To(T value) { return static_cast<int64_t>(value); }
};

template <std::floating_point T>
struct Convert<T> {
  // float and double each make their own Type, though both are named "number". Write in json.cpp
  // compares with the address of the float one to choose how digits are written.
  static Type& Describe() { return NewType(Kind::Number, "number"); }
  static T From(const Value& value) { return static_cast<T>(ToNumber(value, TypeOf<T>(), !std::same_as<T, float>)); }
  static Value To(T value) { return value; }
};

template <>
struct Convert<std::string> {
  static Type& Describe() { return NewType(Kind::Text, "string"); }
  static const std::string& From(const Value& value) { return ToText(value); }
  static Value To(std::string text) { return text; }
};

// String literals land here too: ToValue("abc") deduces char[4], and adding const before the decay
// turns that into const char*. A plain char* does not match.
template <class T>
  requires std::same_as<T, std::string_view> || std::same_as<std::decay_t<const T>, const char*>
struct Convert<T> {
  static Type& Describe() { return TypeOf<std::string>(); }
  // The view points into the text of `value` and is valid only as long as that text is.
  static std::string_view From(const Value& value) { return ToText(value); }
  static Value To(std::string_view text) { return text; }
};

template <class T>
struct Convert<std::optional<T>> {
  static constexpr bool kNullable = true;
  // The Type is that of T itself, so nothing in it says that nil is allowed; `kNullable` carries
  // that.
  static Type& Describe() { return TypeOf<T>(); }
  static std::optional<T> From(const Value& value) {
    return value.IsNil() ? std::nullopt : std::optional<T>(FromValue<T>(value));
  }
  static Value To(const std::optional<T>& value) { return value ? ToValue(*value) : Value(); }
};

template <ObjectType T>
struct Convert<T> {
  static Type& Describe() { return NewObjectType(Kind::Class, Holds<T>); }
  // Gives the object itself, not a copy. ToObject checks it against the Type before the unchecked
  // static_cast.
  static T& From(const Value& value) { return static_cast<T&>(ToObject(value, TypeOf<T>())); }
  // A shared_ptr must already own the object: for one on the stack shared_from_this throws
  // std::bad_weak_ptr. The const is dropped here, so whoever gets the Value can change the object.
  static Value To(const Object& object) { return const_cast<Object&>(object).shared_from_this(); }
};

template <ObjectType T>
struct Convert<T*> {
  static constexpr bool kNullable = true;
  // `const T*` and `T*` share one Type.
  static Type& Describe() { return TypeOf<std::remove_const_t<T>>(); }
  static T* From(const Value& value) { return value.IsNil() ? nullptr : &FromValue<T>(value); }
  static Value To(const T* object) { return object ? ToValue(*object) : Value(); }
};

template <ObjectType T>
struct Convert<std::shared_ptr<T>> {
  static constexpr bool kNullable = true;
  static Type& Describe() { return TypeOf<T*>(); }
  static std::shared_ptr<T> From(const Value& value) {
    // ByteArray is handed over whole, nil included, since ToByteArray does its own conversion.
    if constexpr (std::same_as<std::remove_const_t<T>, ByteArray>) {
      return ToByteArray(value);
    } else {
      return value.IsNil() ? nullptr : Share(FromValue<T>(value));
    }
  }
  // Goes through the raw pointer, so the Value shares ownership through the object's own
  // shared_from_this.
  static Value To(const std::shared_ptr<T>& object) { return ToValue(object.get()); }
};

template <class T>
struct Convert<Handle<T>> {
  static constexpr bool kNullable = true;
  static Type& Describe() { return TypeOf<T>(); }
  static Handle<T> From(const Value& value) {
    // A destroyed object becomes an empty handle here, before the pointer conversion, which wants
    // a live one, gets to see it.
    return value.object() && !value.object()->IsAlive() ? nullptr : FromValue<T*>(value);
  }
  static Value To(const Handle<T>& handle) { return ToValue(handle.get()); }
};

template <ListType List>
struct Convert<List> {
  using Item = typename List::value_type;
  static Type& Describe() { return NewCompositeType(Kind::List, &TypeOf<Item>(), nullptr, {}); }
  // Builds a new list, so later changes to the table do not show in it. One item that does not
  // convert throws, and the whole list is dropped.
  static List From(const Value& value) {
    List list;
    for (const Value& item : ToCollection(value, TypeOf<List>()).Items()) list.push_back(FromValue<Item>(item));
    return list;
  }
  static Value To(const List& list) {
    auto table = std::make_shared<Table>();
    for (const auto& item : list) table->Append(Convert<Item>::To(item));
    return table;
  }
};

template <MapType Map>
struct Convert<Map> {
  using Key = typename Map::key_type;
  using Item = typename Map::mapped_type;
  static Type& Describe() { return NewCompositeType(Kind::Map, &TypeOf<Item>(), &TypeOf<Key>(), {}); }
  static Map From(const Value& value) {
    Map map;
    for (const auto& [key, item] : ToCollection(value, TypeOf<Map>()).Entries()) {
      // When two keys convert to the same Key, emplace keeps the first entry and ignores the later
      // one.
      map.emplace(FromValue<Key>(key), FromValue<Item>(item));
    }
    return map;
  }
  static Value To(const Map& map) {
    auto table = std::make_shared<Table>();
    for (const auto& [key, item] : map) table->Add(ToValue(key), ToValue(item));
    return table;
  }
};

// Wraps both ways: From makes a native callback that calls a Function, To makes a Function that
// calls a native callback. A callback that came from a Function goes back as that same Function,
// so wrappers do not pile up on a round trip.
template <class Result, class... Args>
struct Convert<base::Callback<Result(Args...)>> {
  using Callback = base::Callback<Result(Args...)>;
  static constexpr bool kNullable = true;

  static Type& Describe() {
    const Type* result = nullptr;
    if constexpr (!std::is_void_v<Result>) result = &TypeOf<Result>();
    return NewCompositeType(Kind::Callback, result, nullptr, {&TypeOf<std::remove_cvref_t<Args>>()...});
  }

  static Callback From(const Value& value) {
    if (value.IsNil()) return nullptr;
    const std::shared_ptr<Function> function = ToFunction(value, TypeOf<Callback>());
    // The lambda holds a raw pointer. The shared_ptr passed next to it, when the Callback is
    // built, is what has to keep the function alive.
    const auto call = [target = function.get()](Args... args) -> Result {
      const Value result = target->Call(std::array<Value, sizeof...(Args)>{ToValue(args)...});
      // A nil result becomes Result(), so a function that returns nothing answers 0 to an int
      // callback and false to a bool one.
      if constexpr (!std::is_void_v<Result>) return result.IsNil() ? Result() : FromValue<Result>(result);
    };
    return Callback(call, function, function->identity());
  }

  static Value To(const Callback& callback) {
    if (!callback) return {};
    // The cast is unchecked: a callback that has an origin must have been given a Function there,
    // as From does.
    if (callback.origin()) return std::static_pointer_cast<Function>(callback.origin());
    return std::shared_ptr<Object>(std::make_shared<Native>(callback));
  }

 private:
  struct Native final : Function {
    explicit Native(Callback callback) : callback(std::move(callback)) {}

    // Missing arguments are read as nil and surplus ones ignored: called with one value, a
    // callback of two parameters gets nil for the second. The arguments are all converted before
    // the callback runs, so a mismatch throws without having called it.
    Value Call(Values arguments) override {
      return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) -> Value {
        [[maybe_unused]] const auto at = [&](size_t index) -> const Value& {
          return index < arguments.size() ? arguments[index] : reflect::Call::kNil;
        };
        if constexpr (std::is_void_v<Result>) {
          callback(FromValue<Args>(at(kIndex))...);
          return {};
        } else {
          return ToValue(callback(FromValue<Args>(at(kIndex))...));
        }
      }(std::index_sequence_for<Args...>());
    }

    Callback callback;
  };
};

// An event cannot pass as a value; it is reached in place, as a field.
template <class... Args>
struct Convert<base::Event<Args...>> {
  static Type& Describe() {
    return NewCompositeType(Kind::Event, nullptr, nullptr, {&TypeOf<std::remove_cvref_t<Args>>()...});
  }
};

}  // namespace reflect
