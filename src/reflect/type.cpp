/*
 * Checks values against described types, runs thunks and turns what they throw into errors that
 * name the member. `Invoke` passes a call to `ChooseOverload`, which asks each candidate's
 * `Accepts`, then to `Run`, and answers the first result. Lookups for members walk the `base`
 * chain, so the order of that walk decides what hides what.
 */
#include "reflect/type.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "reflect/convert.h"

namespace reflect {
namespace {

[[noreturn]] void Rethrow(const Member& member, size_t argument, const std::exception& cause) {
  // Arguments count from 1 here. Properties pass 0, which adds no place to the message.
  const std::string place = argument > 0 ? base::Format("argument {0}: ", argument) : "";
  throw base::Error(member.FullName() + ": " + place + cause.what(), base::StackTraceOf(cause));
}

// The default of the argument at `index`, or null.
const Value* DefaultAt(const Method& method, size_t index) {
  // Defaults align with the end: with `maxArguments` 3 and one default, index 2 gives
  // `defaults[0]`, while index 1 is 2 from the end and gives null. `index` must be below
  // `maxArguments`.
  const size_t fromEnd = method.maxArguments - index;
  return fromEnd <= method.defaults.size() ? &method.defaults[method.defaults.size() - fromEnd] : nullptr;
}

void RunWithDefaults(const Method& method, Call& call) {
  ValueList<16> filled;
  for (size_t index = 0; index < method.maxArguments; ++index) {
    const Value& given = index < call.arguments.size() ? call.arguments[index] : Call::kNil;
    const Value* fallback = DefaultAt(method, index);
    // An explicit nil takes the default just as a missing argument does. Without a default, nil is
    // passed on.
    filled.Emplace([&] { return given.IsNil() && fallback ? *fallback : given; });
  }
  // The arguments now point into `filled`, so the thunk has to run before this function returns.
  call.arguments = filled.values();
  method.thunk(call);
}

bool HasSurplus(const Method& method, Values arguments) {
  // Extra nils are not counted as surplus, so a method of one argument may be called with (1,
  // nil).
  return arguments.size() > method.maxArguments &&
         !std::ranges::all_of(arguments.subspan(method.maxArguments), &Value::IsNil);
}

}  // namespace

Mismatch::Mismatch(const Type& expected, const Value& given)
    : Error(base::Format("expected {0}, got {1}", expected.Name(),
                         given.integer() || given.fraction() ? "number " + given.ToString() : given.KindName())) {}

std::string Member::FullName() const { return name.empty() ? owner->Name() : owner->Name() + "." + std::string(name); }

bool Method::Accepts(Values arguments) const {
  size_t index = 0;
  for (const Parameter& parameter : parameters) {
    if (parameter.mode == Parameter::Mode::Rest) return true;
    // An out parameter takes no argument, so `index` stays where it is for the next parameter.
    if (parameter.mode == Parameter::Mode::Out) continue;
    const Value& argument = index < arguments.size() ? arguments[index] : Call::kNil;
    const bool optional = parameter.mode == Parameter::Mode::Nullable || DefaultAt(*this, index);
    if (argument.IsNil() ? !optional : !parameter.type->Accepts(argument)) return false;
    ++index;
  }
  return !HasSurplus(*this, arguments);
}

void Method::RunInFull(Call& call) const {
  try {
    // Thrown inside the `try`, so that this error also gets the method's name in front.
    if (HasSurplus(*this, call.arguments)) {
      throw Mismatch(base::Format("takes {0} argument(s), got {1}", maxArguments, call.arguments.size()));
    }
    defaults.empty() ? thunk(call) : RunWithDefaults(*this, call);
  } catch (const std::exception& exception) {
    Rethrow(*this, call.taken, exception);
  }
}

void Method::Fail(const Call& call, const std::exception& cause) const { Rethrow(*this, call.taken, cause); }

Value Property::Get(Object* self) const {
  // A constant needs neither a getter nor `self`.
  if (constant) return *constant;
  try {
    Call call(self, {});
    getter(call);
    return call.FirstResult();
  } catch (const std::exception& exception) {
    Rethrow(*this, 0, exception);
  }
}

void Property::Set(Object* self, const Value& value) const {
  try {
    if (!setter) throw base::Error("is read-only");
    // Views `value` as a list of one without copying it, so it must outlive the call.
    Call call(self, {&value, 1});
    setter(call);
  } catch (const std::exception& exception) {
    Rethrow(*this, 0, exception);
  }
}

// Names without a text of their own are built from their parts, as in "map of string to list of
// integer" or "function(string): integer". A callback without a result ends at the parenthesis.
std::string Type::Name() const {
  if (!name.empty()) return name;
  if (kind == Kind::List) return "list of " + element->Name();
  if (kind == Kind::Map) return "map of " + key->Name() + " to " + element->Name();
  if (kind != Kind::Callback && kind != Kind::Event) return kind == Kind::Enum ? "integer" : "object";

  std::vector<std::string> names;
  names.reserve(parameters.size());
  for (const Type* parameter : parameters) names.push_back(parameter->Name());
  const std::string result = element ? ": " + element->Name() : "";
  return (kind == Kind::Event ? "event(" : "function(") + base::Join(names, ", ") + ")" + result;
}

bool Type::Accepts(const Value& value) const {
  switch (kind) {
    case Kind::Any: return !value.IsNil();
    case Kind::Boolean: return value.boolean();
    case Kind::Integer:
    case Kind::Enum: return AsInteger(value, *this).has_value();
    case Kind::Number: return value.integer() || value.fraction();
    case Kind::Text: return value.text();
    // A table passes on its kind alone; its fields are not checked here.
    case Kind::Record: return value.object() && (holds(*value.object()) || value.As<Collection>());
    case Kind::Class:
      // Text stands in for one class only, `ByteArray`.
      if (value.text()) return this == &TypeOf<ByteArray>();
      // A destroyed object passes for any class that has `holds`, so it is not refused here as
      // being of the wrong kind. A class without `holds` takes no object.
      return value.object() && holds && (!value.object()->IsAlive() || holds(*value.object()));
    case Kind::List:
    case Kind::Map: return value.As<Collection>();
    case Kind::Callback:
    case Kind::Event: return value.As<Function>();
  }
  return false;
}

const Property* Type::FindProperty(std::string_view memberName) const {
  const auto found = std::ranges::find(properties, memberName, &Property::name);
  if (found != properties.end()) return &*found;
  // The class's own properties are searched first, so one of the same name hides the inherited
  // one.
  return base ? base->FindProperty(memberName) : nullptr;
}

std::vector<const Method*> Type::FindMethods(std::string_view memberName, bool isStatic) const {
  std::vector<const Method*> found;
  // `ChooseOverload` takes the first match, so this order lets a derived method win over a base
  // method that accepts the same arguments.
  for (const Type* type = this; type; type = type->base) {
    for (const Method& method : type->methods) {
      if (method.name == memberName && method.isStatic == isStatic) found.push_back(&method);
    }
  }
  return found;
}

std::vector<const Property*> Type::Fields() const {
  std::vector<const Property*> fields = base ? base->Fields() : std::vector<const Property*>();
  for (const Property& property : properties) {
    if (property.isField) fields.push_back(&property);
  }
  return fields;
}

const Type::Enumerator* Type::FindEnumerator(int64_t value) const {
  // Where two members share a value, the one described first gives the name.
  const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
  return found == enumerators.end() ? nullptr : &*found;
}

const Type::Enumerator* Type::FindEnumerator(std::string_view memberName) const {
  const auto found = std::ranges::find(enumerators, memberName, &Enumerator::name);
  return found == enumerators.end() ? nullptr : &*found;
}

// `overloads` must not be empty, since the error takes its name from the front one.
const Method& ChooseOverload(std::span<const Method* const> overloads, Values arguments) {
  for (const Method* method : overloads) {
    if (overloads.size() == 1 || method->Accepts(arguments)) return *method;
  }
  std::vector<std::string> kinds;
  for (const Value& argument : arguments) kinds.push_back(argument.KindName());
  throw Mismatch(overloads.front()->FullName() + ": no overload takes (" + base::Join(kinds, ", ") + ")");
}

Value Invoke(std::span<const Method* const> overloads, Object* self, Values arguments) {
  Call call(self, arguments);
  // A failed choice throws before `Run`, which is why its message already carries the method's
  // name.
  ChooseOverload(overloads, arguments).Run(call);
  return call.FirstResult();
}

}  // namespace reflect
