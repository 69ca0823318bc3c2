/*
 * Makes list, map and delegate types on demand and keeps them in maps keyed by the addresses of
 * their parts, so the same parts give the same object again. The maps belong to one object in an
 * engine slot, reached through Made(). Types built from different part objects stay separate, and
 * Same is what matches them by structure. AsItemOf and DefaultOf apply a type to the values kept
 * under it.
 */
#include "shell/scripting/generic_types.h"

#include "base/text.h"
#include "engine/system/slots.h"
#include "reflect/convert.h"

namespace shell {
namespace {

using reflect::Kind;
using reflect::Type;
using reflect::Value;

bool IsPlain(Kind kind) {
  return kind == Kind::Boolean || kind == Kind::Integer || kind == Kind::Number || kind == Kind::Text ||
         kind == Kind::Any;
}

bool IsNullable(Kind kind) {
  return kind == Kind::Text || kind == Kind::Any || kind == Kind::Class || kind == Kind::List || kind == Kind::Map ||
         kind == Kind::Callback;
}

GenericTypes& Made() { return engine::Slot<GenericTypes>(); }

}  // namespace

const Type& GenericTypes::List(const Type& item) {
  const Type*& made = Made()._lists[&item];
  if (!made) made = &reflect::NewCompositeType(Kind::List, &item, nullptr, {});
  return *made;
}

const Type& GenericTypes::Map(const Type& key, const Type& value) {
  const Type*& made = Made()._maps[{&key, &value}];
  if (!made) made = &reflect::NewCompositeType(Kind::Map, &value, &key, {});
  return *made;
}

const Type& GenericTypes::Delegate(DelegateFamily family, std::span<const Type* const> parameters) {
  GenericTypes& made = Made();
  const std::vector<const Type*> key(parameters.begin(), parameters.end());
  // The family is part of the key, so an action and a callback with equal parameters stay two
  // types. An entry left null by a throw further down is filled on the next call.
  const Type*& found = made._delegates[{family, key}];
  if (found) return *found;
  Type& type = reflect::NewCompositeType(Kind::Callback, nullptr, nullptr, {});
  type.parameters = key;
  std::vector<std::string> names;
  names.reserve(key.size());
  for (const Type* parameter : key) names.push_back(parameter->Name());
  type.name = family == DelegateFamily::Action ? "Action" : "Callback";
  if (!names.empty()) type.name += "<" + base::Join(names, ", ") + ">";
  made._families[&type] = family;
  return *(found = &type);
}

std::optional<DelegateFamily> GenericTypes::FamilyOf(const Type& type) {
  const auto found = Made()._families.find(&type);
  return found == Made()._families.end() ? std::nullopt : std::optional(found->second);
}

// Recurses through items, keys and parameters. Lists over two different integer types match, since
// plain kinds compare by kind alone, while enums, records and classes match only by address.
bool GenericTypes::Same(const Type& a, const Type& b) {
  if (&a == &b) return true;
  if (a.kind != b.kind) return false;
  if (IsPlain(a.kind)) return true;
  if (a.kind == Kind::List) return Same(*a.element, *b.element);
  if (a.kind == Kind::Map) return Same(*a.key, *b.key) && Same(*a.element, *b.element);
  if (a.kind != Kind::Callback || FamilyOf(a) != FamilyOf(b) || a.parameters.size() != b.parameters.size()) {
    return false;
  }
  for (size_t index = 0; index < a.parameters.size(); ++index) {
    if (!Same(*a.parameters[index], *b.parameters[index])) return false;
  }
  return true;
}

// Nil is settled before the conversions, which need a real value: for an integer item it throws,
// for a text item it passes unchanged.
Value AsItemOf(const Type& type, const Value& value) {
  if (value.IsNil()) {
    if (IsNullable(type.kind)) return value;
    throw reflect::Mismatch(type, value);
  }
  if (!type.Accepts(value)) throw reflect::Mismatch(type, value);
  if (type.kind == Kind::Integer || type.kind == Kind::Enum) return reflect::ToInteger(value, type);
  if (type.kind == Kind::Number) return reflect::ToNumber(value, type, true);
  return value;
}

Value DefaultOf(const Type& type) {
  switch (type.kind) {
    case Kind::Boolean: return false;
    case Kind::Integer:
    case Kind::Enum: return 0;
    case Kind::Number: return 0.0;
    case Kind::Record: return type.create ? Value(type.create()) : Value();
    default: return {};
  }
}

}  // namespace shell
