/*
 * Builds typed collections and delegates for scripts on top of the shared types from GenericTypes.
 * The collection functions ask for the type and wrap it in a new object. The delegate functions
 * first check the number of types, then go through Bind, which finds the described methods,
 * narrows them to the wanted overload and ties them to a target if they need one. Nothing is
 * stored here.
 */
#include "shell/scripting/lua_helper.h"

#include "base/error.h"
#include "base/format.h"
#include "reflect/registry.h"
#include "shell/scripting/generic_types.h"

namespace shell {
namespace {

using reflect::Method;
using reflect::Type;

// 16,777,216 items; a longer request is refused before memory is taken for it.
constexpr int64_t kMaxArrayLength = 1 << 24;

// Nil and an empty list come out alike, as an empty span. It points into `types`, which must
// outlive it.
std::span<const Type* const> Listed(const LuaHelper::Types& types) {
  return types ? std::span<const Type* const>(*types) : std::span<const Type* const>();
}

// Out parameters are skipped because the caller does not supply them: a method taking an integer,
// an out text and a number matches the types integer and number, in that order.
bool TakesExactly(const Method& method, std::span<const Type* const> types) {
  std::vector<const Type*> taken;
  for (const reflect::Parameter& parameter : method.parameters) {
    if (parameter.mode != reflect::Parameter::Mode::Out) taken.push_back(parameter.type);
  }
  if (taken.size() != types.size()) return false;
  for (size_t index = 0; index < taken.size(); ++index) {
    if (!GenericTypes::Same(*taken[index], *types[index])) return false;
  }
  return true;
}

// Without types no overload is filtered out, so the delegate may hold several methods of that name
// and its type has no parameters. With types, only methods that match them all remain.
std::shared_ptr<Delegate> Bind(DelegateFamily family, const Type& owner, reflect::Object* target,
                               const std::string& methodName, const LuaHelper::Types& types) {
  const std::span<const Type* const> wanted = Listed(types);
  std::vector<const Method*> found = owner.FindMethods(methodName, false);
  for (const Method* method : owner.FindMethods(methodName, true)) found.push_back(method);
  if (!wanted.empty()) std::erase_if(found, [&](const Method* method) { return !TakesExactly(*method, wanted); });
  if (found.empty()) {
    throw base::Error(base::Format("{0} has no method \"{1}\"{2}", owner.Name(), methodName,
                                   wanted.empty() ? "" : " that takes exactly the given types"));
  }
  // A static method is called without the target.
  const bool isStatic = found.front()->isStatic;
  // Reached with a null target when the delegate is made from a type alone, since an instance
  // method has nothing to run on then.
  if (!isStatic && !target) throw base::Error(owner.Name() + "." + methodName + " needs an object to be called on");
  // The first method found settles whether the target is kept. Methods of the other sort are
  // dropped, because one delegate calls all its candidates the same way.
  std::erase_if(found, [&](const Method* method) { return method->isStatic != isStatic; });
  return std::make_shared<Delegate>(GenericTypes::Delegate(family, wanted), std::move(found),
                                    isStatic ? nullptr : target);
}

}  // namespace

const Type& LuaHelper::Boolean() { return reflect::TypeOf<bool>(); }
const Type& LuaHelper::Integer() { return reflect::TypeOf<int64_t>(); }
const Type& LuaHelper::Number() { return reflect::TypeOf<double>(); }
const Type& LuaHelper::String() { return reflect::TypeOf<std::string>(); }
const Type& LuaHelper::Any() { return reflect::TypeOf<reflect::Value>(); }

// An array shares its type with a list of the same items. Only the length and the last argument
// differ: true here, false in CreateListInstance.
std::shared_ptr<TypedList> LuaHelper::CreateArrayInstance(const Type& elementType, int64_t length) {
  if (length < 0 || length > kMaxArrayLength) throw base::Error(base::Format("An array cannot have {0} items", length));
  return std::make_shared<TypedList>(GenericTypes::List(elementType), static_cast<size_t>(length), true);
}

const Type& LuaHelper::MakeGenericListType(const Type& itemType) { return GenericTypes::List(itemType); }

std::shared_ptr<TypedList> LuaHelper::CreateListInstance(const Type& itemType) {
  return std::make_shared<TypedList>(GenericTypes::List(itemType), 0, false);
}

const Type& LuaHelper::MakeGenericDictionaryType(const Type& keyType, const Type& valueType) {
  return GenericTypes::Map(keyType, valueType);
}

std::shared_ptr<TypedMap> LuaHelper::CreateDictionaryInstance(const Type& keyType, const Type& valueType) {
  return std::make_shared<TypedMap>(GenericTypes::Map(keyType, valueType));
}

const Type& LuaHelper::MakeGenericActionType(const Types& types) {
  if (Listed(types).size() > 4) throw base::Error("An action takes at most four types");
  return GenericTypes::Delegate(DelegateFamily::Action, Listed(types));
}

const Type& LuaHelper::MakeGenericCallbackType(const Types& types) {
  if (Listed(types).size() > 3) throw base::Error("A callback takes at most three types");
  return GenericTypes::Delegate(DelegateFamily::Callback, Listed(types));
}

std::shared_ptr<Delegate> LuaHelper::CreateActionDelegate(const Type& type, const std::string& methodName,
                                                          const Types& types) {
  // Called for its limit on the number of types, so a fifth type throws before any method is
  // looked up. The result can be dropped because Bind gets the same type again.
  MakeGenericActionType(types);
  return Bind(DelegateFamily::Action, type, nullptr, methodName, types);
}

std::shared_ptr<Delegate> LuaHelper::CreateActionDelegate(reflect::Object& target, const std::string& methodName,
                                                          const Types& types) {
  MakeGenericActionType(types);
  // The search runs on the type the registry gives for this object, and the object is passed along
  // as the target.
  return Bind(DelegateFamily::Action, reflect::Types().Of(target), &target, methodName, types);
}

std::shared_ptr<Delegate> LuaHelper::CreateCallbackDelegate(const Type& type, const std::string& methodName,
                                                            const Types& types) {
  MakeGenericCallbackType(types);
  return Bind(DelegateFamily::Callback, type, nullptr, methodName, types);
}

std::shared_ptr<Delegate> LuaHelper::CreateCallbackDelegate(reflect::Object& target, const std::string& methodName,
                                                            const Types& types) {
  MakeGenericCallbackType(types);
  return Bind(DelegateFamily::Callback, reflect::Types().Of(target), &target, methodName, types);
}

}  // namespace shell
