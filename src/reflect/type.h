// What the registry knows of a type: its kind, its name in scripts and its members.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "reflect/call.h"

namespace reflect {

class Type;

// A value is not of the type that was asked for.
class Mismatch : public base::Error {
 public:
  using Error::Error;
  Mismatch(const Type& expected, const Value& given);
};

enum class Kind {
  Any,
  Boolean,
  Integer,
  Number,
  Text,
  Enum,
  Record,  // A plain struct, copied as it passes.
  Class,   // Derives from `Object` and is shared, or has static members only.
  List,
  Map,
  Callback,
  Event,
};

struct Parameter {
  enum class Mode { Required, Nullable, Out, Rest };

  const Type* type = nullptr;
  Mode mode = Mode::Required;
};

struct Member {
  // "Class.Member", as errors name it.
  std::string FullName() const;

  std::string_view name;
  std::string_view doc;
  const Type* owner = nullptr;
  bool isStatic = false;
};

struct Method : Member {
  // Whether the arguments are of the right kinds; the items of a collection are not looked at.
  bool Accepts(Values arguments) const;

  // An exception leaves as a `base::Error` that names this method. Every bound call passes here, so the usual one, with
  // neither too many arguments nor defaults to fill in, goes straight to the thunk.
  void Run(Call& call) const {
    if (call.arguments.size() > maxArguments || !defaults.empty()) return RunInFull(call);
    try {
      thunk(call);
    } catch (const std::exception& exception) {
      Fail(call, exception);
    }
  }

  Thunk thunk;
  std::vector<Parameter> parameters;
  std::string_view parameterNames;  // Separated by commas; for the reference only.
  std::vector<Value> defaults;      // For the last arguments.
  size_t maxArguments = 0;
  Parameter result;               // Without a type when nothing is returned.
  bool acceptsDestroyed = false;  // The call's `self` is then null.

 private:
  void RunInFull(Call& call) const;
  [[noreturn, gnu::cold]] void Fail(const Call& call, const std::exception& cause) const;
};

struct Property : Member {
  // `self` is null for a static property. An exception leaves as a `base::Error` that names this property.
  Value Get(Object* self) const;
  void Set(Object* self, const Value& value) const;

  const Type* type = nullptr;
  Thunk getter;
  Thunk setter;  // Empty when read-only.
  std::optional<Value> constant;
  bool isField = false;  // Part of the object's data: written to JSON and copied with the object.
};

class Type final : public Object {
 public:
  struct Enumerator {
    std::string_view name;
    int64_t value;
  };

  // "Pavex.BonusWheel", "integer", "list of string".
  std::string Name() const;

  bool IsA(const Type& other) const {
    const Type* type = this;
    while (type && type != &other) type = type->base;
    return type != nullptr;
  }

  // Whether the value is of the right kind; the items of a collection are not looked at, and nil is never right.
  bool Accepts(const Value& value) const;

  // These three include inherited members. Overloads come most derived first, fields base first.
  const Property* FindProperty(std::string_view memberName) const;
  std::vector<const Method*> FindMethods(std::string_view memberName, bool isStatic = false) const;
  std::vector<const Property*> Fields() const;

  const Enumerator* FindEnumerator(int64_t value) const;
  const Enumerator* FindEnumerator(std::string_view memberName) const;

  Kind kind = Kind::Class;
  std::string name;  // Empty for a list, a map, a callback and an event.
  std::string_view doc;

  const Type* base = nullptr;
  std::deque<Method> methods;
  std::deque<Method> constructors;
  std::deque<Property> properties;
  std::vector<Enumerator> enumerators;
  bool (*holds)(const Object&) = nullptr;         // Whether an object is of this class or record.
  std::shared_ptr<Object> (*create)() = nullptr;  // A blank one, for a template or JSON to fill.

  const Type* key = nullptr;            // Of a map.
  const Type* element = nullptr;        // Of a list or a map; the result of a callback.
  std::vector<const Type*> parameters;  // Of a callback or an event.
  int64_t min = 0;                      // Of an integer.
  int64_t max = 0;
};

// The first overload that accepts the arguments. A lone method is always chosen, so that its error names the argument.
const Method& ChooseOverload(std::span<const Method* const> overloads, Values arguments);

// Chooses, runs and answers the first result.
Value Invoke(std::span<const Method* const> overloads, Object* self, Values arguments);

}  // namespace reflect
