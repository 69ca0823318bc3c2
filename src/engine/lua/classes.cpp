#include "engine/lua/classes.h"

#include "base/format.h"
#include "engine/lua/values.h"
#include "reflect/registry.h"

namespace engine::lua {
namespace {

using reflect::Collection;
using reflect::Method;
using reflect::Object;
using reflect::Property;
using reflect::Type;
using reflect::Value;
using Overloads = std::vector<const Method*>;
using Arguments = reflect::ValueList<24>;

// Registry keys of the metatables that no type has to itself; those of instances lie under their type's address.
constexpr char kCollectionMetatable = 0;
constexpr char kNamespaceMetatable = 0;

// The upvalue of `__index` and `__newindex`: member name to closure, to `Property` or to nested class.
constexpr int kMembers = lua_upvalueindex(1);

template <class T>
const T& Upvalue(lua_State* state) {
  return *static_cast<const T*>(lua_touserdata(state, lua_upvalueindex(1)));
}

void PushPointer(lua_State* state, const void* pointer) { lua_pushlightuserdata(state, const_cast<void*>(pointer)); }

Box& SelfBox(lua_State* state) {
  Box* box = Box::At(state, 1);
  if (!box) throw base::Error("expected a native object");
  return *box;
}

template <class T>
T& SelfAs(lua_State* state) {
  return dynamic_cast<T&>(*SelfBox(state).object);
}

// The helpers that are always inlined lie on the path of every bound call, where a call of their own would cost as
// much as the work in them.
[[gnu::always_inline]] inline void ReadArguments(lua_State* state, int first, Arguments& arguments) {
  for (int index = first, last = lua_gettop(state); index <= last; ++index) {
    arguments.Emplace([&] { return Read(state, index); });
  }
}

[[noreturn, gnu::cold]] void RefuseSelf(lua_State* state, const reflect::Member& member) {
  const Box* box = Box::At(state, 1);
  if (box && box->type->IsA(*member.owner)) throw base::Error(member.FullName() + ": the object has been destroyed");
  throw base::Error(base::Format("{0}: expected {1} before \":\", got {2}", member.FullName(), member.owner->Name(),
                                 Read(state, 1).KindName()));
}

// The instance at index 1, for one of its members.
[[gnu::always_inline]] inline Object* SelfFor(lua_State* state, const reflect::Member& member,
                                              bool acceptsDestroyed = false) {
  if (member.isStatic) return nullptr;
  const Box* box = Box::At(state, 1);
  if (!box || !box->type->IsA(*member.owner)) RefuseSelf(state, member);
  Object* self = box->object.get();
  if (!self && !acceptsDestroyed) RefuseSelf(state, member);
  return self;
}

// The arguments begin after the instance, if the method has one.
int FirstArgument(const Method& method) { return method.isStatic ? 1 : 2; }

[[gnu::always_inline]] inline int RunChosen(lua_State* state, const Method& method, reflect::Values arguments) {
  reflect::Call call(SelfFor(state, method, method.acceptsDestroyed), arguments);
  method.Run(call);
  for (const Value& result : call.results.values()) Push(state, result);
  return static_cast<int>(call.results.values().size());
}

int CallOverloads(lua_State* state, const Overloads& overloads, int firstArgument) {
  Arguments arguments;
  ReadArguments(state, firstArgument, arguments);
  return RunChosen(state, ChooseOverload(overloads, arguments.values()), arguments.values());
}

// The closure of a name that only one method has: the upvalue is that `Method`, and nothing is chosen.
int CallMethod(lua_State* state) {
  const auto& method = Upvalue<Method>(state);
  Arguments arguments;
  ReadArguments(state, FirstArgument(method), arguments);
  return RunChosen(state, method, arguments.values());
}

// The closure of a name that several methods share: the upvalue is their `Overloads`.
int CallOverloadSet(lua_State* state) {
  const auto& overloads = Upvalue<Overloads>(state);
  return CallOverloads(state, overloads, FirstArgument(*overloads[0]));
}

// Lua asks `__eq` about any two userdata, and an answer is wanted rather than an error.
int Compare(lua_State* state) {
  if (Box::At(state, 1) && Box::At(state, 2) && Box::At(state, 1)->type == Box::At(state, 2)->type) {
    return CallOverloadSet(state);
  }
  lua_pushboolean(state, false);
  return 1;
}

void PushOverloadSet(lua_State* state, Overloads overloads, lua_CFunction function = Translated<CallOverloadSet>) {
  PushPointer(state, &Runtime::Of(state).overloadSets.emplace_back(std::move(overloads)));
  lua_pushcclosure(state, function, 1);
}

void PushClosure(lua_State* state, Overloads overloads) {
  if (overloads.size() > 1) return PushOverloadSet(state, std::move(overloads));
  PushPointer(state, overloads[0]);
  lua_pushcclosure(state, Translated<CallMethod>, 1);
}

void PushClass(lua_State* state, const Type& type);

[[noreturn, gnu::cold]] void RefuseMember(lua_State* state, const Type& type, bool isStatic) {
  throw base::Error(
      base::Format("{0} has no {1}member \"{2}\"", type.Name(), isStatic ? "static " : "", PushAsText(state, 2)));
}

// Pushes what the type has under the key at index 2, and notes it among the members. Throws when it has nothing.
void PushNewMember(lua_State* state, const Type& type, bool isStatic) {
  const std::string name(PushAsText(state, 2));
  lua_pop(state, 1);
  const Property* property = type.FindProperty(name);
  const Type* nested = isStatic ? reflect::Types().Find(type.name + "." + name) : nullptr;
  if (Overloads overloads = type.FindMethods(name, isStatic); !overloads.empty()) {
    PushClosure(state, std::move(overloads));
  } else if (property && property->isStatic == isStatic) {
    PushPointer(state, property);
  } else if (const Type::Enumerator* member = type.FindEnumerator(name)) {
    lua_pushinteger(state, member->value);
  } else if (nested) {
    PushClass(state, *nested);
  } else {
    RefuseMember(state, type, isStatic);
  }
  lua_pushvalue(state, 2);
  lua_pushvalue(state, -2);
  lua_rawset(state, kMembers);
}

// Pushes the member under the key at index 2 when it is not the value on top, which is what the members said of that
// key, and answers its Lua type. A number in square brackets is no member's name, so it answers nil, for the indexer.
template <bool kStatic>
int PushNewMemberUnlessFound(lua_State* state, int found) {
  if (found != LUA_TNIL || lua_type(state, 2) == LUA_TNUMBER) return found;
  lua_pop(state, 1);
  PushNewMember(state, kStatic ? SelfAs<Type>(state) : *SelfBox(state).type, kStatic);
  return lua_type(state, -1);
}

template <bool kStatic>
int PushMember(lua_State* state) {
  lua_pushvalue(state, 2);
  return PushNewMemberUnlessFound<kStatic>(state, lua_rawget(state, kMembers));
}

// The keys of the indexer's getter and setter among the members; no script can make these.
constexpr char kGetter = 0;
constexpr char kSetter = 0;

// The getter or setter behind a number in square brackets. Sets the stack to the call's arguments.
template <bool kStatic>
const Overloads& IndexerFor(lua_State* state, const char& key, int argumentCount) {
  lua_settop(state, argumentCount + 1);
  lua_rawgetp(state, kMembers, &key);
  if (lua_isnil(state, -1)) {
    Overloads indexer = kStatic ? Overloads() : SelfBox(state).type->FindMethods(&key == &kGetter ? "[]" : "[]=");
    if (indexer.empty()) RefuseMember(state, kStatic ? SelfAs<Type>(state) : *SelfBox(state).type, kStatic);
    PushPointer(state, &Runtime::Of(state).overloadSets.emplace_back(std::move(indexer)));
    lua_pushvalue(state, -1);
    lua_rawsetp(state, kMembers, &key);
  }
  const auto& indexer = *static_cast<const Overloads*>(lua_touserdata(state, -1));
  lua_settop(state, argumentCount + 1);
  return indexer;
}

// What `GetMember` finds other than a method that it has handed out before: `found` is the type of what lies on top.
template <bool kStatic>
[[gnu::noinline]] int GetOtherMember(lua_State* state, int found) {
  switch (PushNewMemberUnlessFound<kStatic>(state, found)) {
    case LUA_TNIL: return CallOverloads(state, IndexerFor<kStatic>(state, kGetter, 1), 2);
    case LUA_TLIGHTUSERDATA: {
      const auto& property = *static_cast<const Property*>(lua_touserdata(state, -1));
      Push(state, property.Get(SelfFor(state, property)));
      return 1;
    }
    default: return 1;  // A method, an enumerator or a nested class.
  }
}

// Every `object:Method()` passes here first, so a method that was found before takes the shortest way.
template <bool kStatic>
int GetMember(lua_State* state) {
  lua_pushvalue(state, 2);
  const int found = lua_rawget(state, kMembers);
  return found == LUA_TFUNCTION ? 1 : GetOtherMember<kStatic>(state, found);
}

template <bool kStatic>
int SetMember(lua_State* state) {
  const int found = PushMember<kStatic>(state);
  if (found == LUA_TNIL) return CallOverloads(state, IndexerFor<kStatic>(state, kSetter, 2), 2);
  if (found != LUA_TLIGHTUSERDATA) {
    const Type& type = kStatic ? SelfAs<Type>(state) : *SelfBox(state).type;
    throw base::Error(base::Format("{0}.{1}: is read-only", type.Name(), PushAsText(state, 2)));
  }
  const auto& property = *static_cast<const Property*>(lua_touserdata(state, -1));
  property.Set(SelfFor(state, property), Read(state, 3));
  return 0;
}

int Construct(lua_State* state) {
  const Type& type = SelfAs<Type>(state);
  if (type.constructors.empty()) throw base::Error(type.Name() + " cannot be constructed");
  Overloads overloads;
  for (const Method& constructor : type.constructors) overloads.push_back(&constructor);
  return CallOverloads(state, overloads, 2);
}

int CallFunction(lua_State* state) {
  auto* function = dynamic_cast<reflect::Function*>(SelfBox(state).object.get());
  if (!function) throw base::Error(SelfBox(state).type->Name() + " cannot be called");
  Arguments arguments;
  ReadArguments(state, 2, arguments);
  Push(state, function->Call(arguments.values()));
  return 1;
}

int ToString(lua_State* state) {
  PushText(state, Read(state, 1).ToString());
  return 1;
}

// A finalizer of the script's own may still reach the box, so it is emptied rather than destructed.
int Collect(lua_State* state) {
  if (Box* box = Box::At(state, 1)) box->object = {};
  return 0;
}

int GetItem(lua_State* state) {
  Push(state, SelfAs<Collection>(state).Get(Read(state, 2)));
  return 1;
}

int SetItem(lua_State* state) {
  SelfAs<Collection>(state).Set(Read(state, 2), Read(state, 3));
  return 0;
}

int Length(lua_State* state) {
  Push(state, SelfAs<Collection>(state).Length());
  return 1;
}

// Upvalues: the keys and values in turn, and how many of them have been given.
int NextEntry(lua_State* state) {
  const lua_Integer given = lua_tointeger(state, lua_upvalueindex(2));
  lua_pushinteger(state, given + 2);
  lua_replace(state, lua_upvalueindex(2));
  lua_geti(state, lua_upvalueindex(1), given + 1);
  lua_geti(state, lua_upvalueindex(1), given + 2);
  return 2;
}

// Walks the entries as they are now, in the collection's own order, so the loop may change it.
int Pairs(lua_State* state) {
  lua_newtable(state);
  lua_Integer count = 0;
  for (const auto& [key, value] : SelfAs<Collection>(state).Entries()) {
    for (const Value* part : {&key, &value}) {
      Push(state, *part);
      lua_rawseti(state, -2, ++count);
    }
  }
  lua_pushinteger(state, 0);
  lua_pushcclosure(state, NextEntry, 2);
  return 1;
}

// Pushes a metatable for boxes, with these functions sharing an empty table of members.
void PushMetatable(lua_State* state, std::initializer_list<luaL_Reg> functions) {
  lua_newtable(state);
  lua_pushboolean(state, false);
  lua_setfield(state, -2, "__metatable");
  lua_pushcfunction(state, Collect);
  lua_setfield(state, -2, "__gc");
  lua_pushcfunction(state, Translated<ToString>);
  lua_setfield(state, -2, "__tostring");
  lua_newtable(state);
  for (const luaL_Reg& function : functions) {
    lua_pushvalue(state, -1);
    lua_pushcclosure(state, function.func, 1);
    lua_setfield(state, -3, function.name);
  }
  lua_pop(state, 1);
}

void PushInstanceMetatable(lua_State* state, const Type& type) {
  if (lua_rawgetp(state, LUA_REGISTRYINDEX, &type) != LUA_TNIL) return;
  lua_pop(state, 1);
  PushMetatable(state, {{"__index", Translated<GetMember<false>>},
                        {"__newindex", Translated<SetMember<false>>},
                        {"__call", Translated<CallFunction>}});
  for (const Method& method : type.methods) {
    if (!method.name.starts_with("__")) continue;
    PushText(state, method.name);
    PushOverloadSet(state, type.FindMethods(method.name, true),
                    method.name == "__eq" ? Translated<Compare> : Translated<CallOverloadSet>);
    lua_rawset(state, -3);
  }
  lua_pushvalue(state, -1);
  lua_rawsetp(state, LUA_REGISTRYINDEX, &type);
}

// A class is a box around its type, so it also serves wherever a type is asked for.
void PushClass(lua_State* state, const Type& type) {
  Box::PushNew(state, const_cast<Type&>(type), reflect::TypeOf<Type>());
  PushMetatable(state, {{"__index", Translated<GetMember<true>>},
                        {"__newindex", Translated<SetMember<true>>},
                        {"__call", Translated<Construct>}});
  lua_setmetatable(state, -2);
}

// A namespace is a table that fills itself. Its prefix, with the closing dot, lies under the key `true`.
void PushNamespace(lua_State* state, const std::string& prefix) {
  lua_newtable(state);
  lua_pushboolean(state, true);
  PushText(state, prefix);
  lua_rawset(state, -3);
  lua_rawgetp(state, LUA_REGISTRYINDEX, &kNamespaceMetatable);
  lua_setmetatable(state, -2);
}

int GetFromNamespace(lua_State* state) {
  luaL_checktype(state, 1, LUA_TTABLE);
  lua_pushboolean(state, true);
  lua_rawget(state, 1);
  std::string name(PushAsText(state, -1));
  name += PushAsText(state, 2);
  if (const Type* type = reflect::Types().Find(name)) {
    PushClass(state, *type);
  } else if (reflect::Types().IsNamespace(name)) {
    PushNamespace(state, name + ".");
  } else {
    throw base::Error("CS." + name + " is neither a class nor a namespace");
  }
  lua_pushvalue(state, 2);
  lua_pushvalue(state, -2);
  lua_rawset(state, 1);
  return 1;
}

// The type of a class, or of an instance.
int TypeOf(lua_State* state) {
  const Value value = Read(state, 1);
  if (!Box::At(state, 1)) throw base::Error("typeof: expected a class, got " + value.KindName());
  Push(state, value.As<Type>() ? value : reflect::ToValue(*Box::At(state, 1)->type));
  return 1;
}

}  // namespace

void OpenClasses(lua_State* state) {
  PushMetatable(state, {{"__index", Translated<GetItem>},
                        {"__newindex", Translated<SetItem>},
                        {"__len", Translated<Length>},
                        {"__pairs", Translated<Pairs>}});
  lua_rawsetp(state, LUA_REGISTRYINDEX, &kCollectionMetatable);

  lua_newtable(state);
  lua_pushcfunction(state, Translated<GetFromNamespace>);
  lua_setfield(state, -2, "__index");
  lua_rawsetp(state, LUA_REGISTRYINDEX, &kNamespaceMetatable);

  PushNamespace(state, "");
  lua_setglobal(state, "CS");
  lua_register(state, "typeof", Translated<TypeOf>);
}

void PushInstance(lua_State* state, Object& object) {
  const Type& type = reflect::Types().Of(object);
  if (dynamic_cast<Collection*>(&object)) {
    lua_rawgetp(state, LUA_REGISTRYINDEX, &kCollectionMetatable);
  } else {
    PushInstanceMetatable(state, type);
  }
  Box::PushNew(state, object, type);
  lua_insert(state, -2);
  lua_setmetatable(state, -2);
}

}  // namespace engine::lua
