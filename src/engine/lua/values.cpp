#include "engine/lua/values.h"

#include "engine/lua/classes.h"

namespace engine::lua {
namespace {

using reflect::Value;

// The registry key of the weak table from each object to its box.
constexpr char kBoxes = 0;

// What all Lua values held by native code have in common. On its own it is a coroutine or a foreign userdata, which
// native code can only hand back.
struct Held {
  Held(lua_State* state, int index) : reference(state, index) {}
  virtual ~Held() = default;
  Reference reference;
};

struct HeldOpaque final : reflect::Object, Held {
  using Held::Held;
};

struct HeldFunction final : reflect::Function, Held {
  using Held::Held;

  Value Call(reflect::Values arguments) override {
    Runtime* runtime = reference.OpenRuntime();
    if (!runtime) return {};
    const auto count = static_cast<int>(arguments.size());
    const StackScope scope(runtime->main, count + 16);
    reference.Push(runtime->main);
    for (const Value& argument : arguments) Push(runtime->main, argument);
    return runtime->CallProtected(count);
  }

  const void* identity() const override { return reference.identity(); }
};

// Access is raw, so that no script runs and no Lua error is raised in the midst of native code.
struct HeldTable final : reflect::Collection, Held {
  using Held::Held;

  size_t Length() const override {
    return WithTable([](lua_State* state) { return lua_rawlen(state, -1); });
  }

  std::vector<Entry> Entries() const override {
    return WithTable([](lua_State* state) {
      std::vector<Entry> entries;
      for (lua_pushnil(state); lua_next(state, -2); lua_pop(state, 1)) {
        entries.emplace_back(Read(state, -2), Read(state, -1));
      }
      return entries;
    });
  }

  Value Get(const Value& key) const override {
    return WithTable([&](lua_State* state) {
      Push(state, key);
      lua_rawget(state, -2);
      return Read(state, -1);
    });
  }

  void Set(const Value& key, const Value& value) override {
    WithTable([&](lua_State* state) {
      Push(state, key);
      if (!lua_rawequal(state, -1, -1) || lua_isnil(state, -1)) throw reflect::Mismatch("a key cannot be nil or NaN");
      Push(state, value);
      lua_rawset(state, -3);
    });
  }

  // A table of a closed environment reads as empty.
  template <class Work>
  std::invoke_result_t<Work, lua_State*> WithTable(Work work) const {
    Runtime* runtime = reference.OpenRuntime();
    if (!runtime) return std::invoke_result_t<Work, lua_State*>();
    const StackScope scope(runtime->main);
    reference.Push(runtime->main);
    return work(runtime->main);
  }
};

void PushTable(lua_State* state, const reflect::Table& table) {
  lua_createtable(state, static_cast<int>(table.Length()), 0);
  for (const auto& [key, value] : table.Entries()) {
    Push(state, key);
    Push(state, value);
    lua_rawset(state, -3);
  }
}

void PushObject(lua_State* state, reflect::Object& object) {
  if (!lua_checkstack(state, 8)) throw base::Error("the Lua stack is full");
  lua_rawgetp(state, LUA_REGISTRYINDEX, &kBoxes);
  lua_rawgetp(state, -1, &object);
  // A box may be left from an earlier object at this address.
  if (const Box* known = Box::At(state, -1); !known || known->object.get() != &object) {
    lua_pop(state, 1);
    if (const auto* held = dynamic_cast<const Held*>(&object)) {
      held->reference.Push(state);
    } else if (const auto* table = dynamic_cast<const reflect::Table*>(&object)) {
      PushTable(state, *table);
    } else {
      PushInstance(state, object);
      lua_pushvalue(state, -1);
      lua_rawsetp(state, -3, &object);
    }
  }
  lua_remove(state, -2);
}

}  // namespace

void Box::PushNew(lua_State* state, reflect::Object& object, const reflect::Type& type) {
  new (lua_newuserdatauv(state, sizeof(Box), 0)) Box{&kTag, reflect::Hold(object), &type};
}

void OpenValues(lua_State* state) {
  lua_newtable(state);
  lua_newtable(state);
  lua_pushliteral(state, "v");
  lua_setfield(state, -2, "__mode");
  lua_setmetatable(state, -2);
  lua_rawsetp(state, LUA_REGISTRYINDEX, &kBoxes);
}

Value ReadOther(lua_State* state, int index) {
  switch (lua_type(state, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return {};
    case LUA_TBOOLEAN: return lua_toboolean(state, index) != 0;
    case LUA_TNUMBER: return lua_tonumber(state, index);  // Not a whole one: `Read` takes those.
    case LUA_TSTRING: return std::string(lua_tostring(state, index), lua_rawlen(state, index));
    case LUA_TTABLE: return std::make_shared<HeldTable>(state, index);
    case LUA_TFUNCTION: return std::make_shared<HeldFunction>(state, index);
    default: break;
  }
  // The JSON module's null is a null light userdata.
  if (lua_islightuserdata(state, index) && !lua_touserdata(state, index)) return {};
  const Box* box = Box::At(state, index);
  if (!box) return std::make_shared<HeldOpaque>(state, index);
  reflect::Object* object = box->object.get();
  return object ? object->shared_from_this() : reflect::DestroyedObject();
}

void PushOther(lua_State* state, const Value& value) {
  if (const double* fraction = value.fraction()) {
    lua_pushnumber(state, *fraction);
  } else if (const bool* boolean = value.boolean()) {
    lua_pushboolean(state, *boolean);
  } else if (const std::string* text = value.text()) {
    PushText(state, *text);
  } else if (value.object() && value.object()->IsAlive()) {
    PushObject(state, *value.object());
  } else {
    lua_pushnil(state);
  }
}

}  // namespace engine::lua
