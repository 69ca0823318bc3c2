// Every member that Lua reaches, called from Lua with nil, wrong kinds, extreme numbers and destroyed objects. An
// error raised into Lua is the right answer; a crash, a sanitizer report or a hang is a fault.
#include <algorithm>
#include <filesystem>

#include "base/format.h"
#include "engine/lua/hostile_calls_lua.h"
#include "engine/scene/component.h"
#include "reflect/registry.h"
#include "support/player_test_base.h"

namespace engine::lua {
namespace {

using reflect::Kind;
using reflect::Parameter;
using reflect::Type;

constexpr int kShards = 8;

// What is left out, and why. Descriptions that other tests make for themselves are walked by those tests.
constexpr std::string_view kSkippedNamespaces[] = {"Test."};

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Boolean: return "boolean";
    case Kind::Integer: return "integer";
    case Kind::Number: return "number";
    case Kind::Text: return "text";
    case Kind::Enum: return "enum";
    case Kind::Record: return "record";
    case Kind::Class: return "class";
    case Kind::List: return "list";
    case Kind::Map: return "map";
    case Kind::Callback: return "callback";
    case Kind::Event: return "event";
    case Kind::Any: break;
  }
  return "any";
}

std::string IntegerLiteral(int64_t value) {
  return value == std::numeric_limits<int64_t>::min() ? "math.mininteger" : std::to_string(value);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Boolean(bool value) { return value ? "true" : "false"; }

// The fields of a Lua table that say what the walk needs to know of a value's type.
std::string Describe(const Type& type) {
  const int64_t first = type.enumerators.empty() ? 0 : type.enumerators.front().value;
  return "kind = " + Quoted(KindName(type.kind)) + ", type = " + Quoted(type.name) +
         ", min = " + IntegerLiteral(type.min) + ", max = " + IntegerLiteral(type.max) +
         ", first = " + IntegerLiteral(first);
}

std::string DescribeParameters(const reflect::Method& method) {
  std::string parameters = "{";
  for (const Parameter& parameter : method.parameters) {
    if (parameter.mode != Parameter::Mode::Out) parameters += "{" + Describe(*parameter.type) + "}, ";
  }
  return parameters + "}";
}

bool Skipped(std::string_view name) {
  for (std::string_view prefix : kSkippedNamespaces) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

// `catalogue.list` holds the described classes and records in name order, `catalogue.byName` the same by name.
std::string Catalogue() {
  std::string list;
  for (const auto& [name, type] : reflect::Types().all()) {
    if ((type->kind != Kind::Class && type->kind != Kind::Record) || Skipped(name)) continue;
    std::string bases;
    for (const Type* base = type; base; base = base->base) bases += Quoted(base->name) + ", ";
    std::string constructors;
    for (const reflect::Method& constructor : type->constructors)
      constructors += DescribeParameters(constructor) + ", ";
    // Overloads share one entry: Lua chooses among them.
    std::vector<std::pair<const reflect::Method*, std::string>> overloads;
    for (const reflect::Method& method : type->methods) {
      auto same = std::ranges::find_if(overloads, [&](const auto& known) {
        return known.first->name == method.name && known.first->isStatic == method.isStatic;
      });
      if (same == overloads.end()) same = overloads.insert(same, {&method, ""});
      same->second += DescribeParameters(method) + ", ";
    }
    std::string methods;
    for (const auto& [method, parameters] : overloads) {
      methods += "{name = " + Quoted(method->name) + ", static = " + Boolean(method->isStatic) + ", overloads = {" +
                 parameters + "}}, ";
    }
    std::string properties;
    for (const reflect::Property& property : type->properties) {
      properties += "{" + Describe(*property.type) + ", name = " + Quoted(property.name) +
                    ", static = " + Boolean(property.isStatic) + ", writable = " + Boolean(bool(property.setter)) +
                    "}, ";
    }
    list += "{name = " + Quoted(name) + ", component = " + Boolean(type->IsA(reflect::TypeOf<Component>()));
    list += ", bases = {" + bases;
    list += "}, constructors = {" + constructors;
    list += "}, methods = {" + methods;
    list += "}, properties = {" + properties + "}},\n";
  }
  return "catalogue = {list = {" + list +
         "}, byName = {}}\n"
         "for _, t in ipairs(catalogue.list) do catalogue.byName[t.name] = t end";
}

// `nativeClass(value)`: the name of the described class of an object, which for a class under `CS` is "Engine.Type".
class NativeClass final : public reflect::Function {
 public:
  reflect::Value Call(reflect::Values arguments) override {
    if (arguments.empty() || !arguments[0].object() || !arguments[0].object()->IsAlive()) return {};
    return reflect::Types().Of(*arguments[0].object()).name;
  }
};

class HostileCallsTest : public support::PlayerTest, public testing::WithParamInterface<int> {
 protected:
  HostileCallsTest() {
    // Whatever a member reaches out to stays on this machine, and refuses at once.
    for (const char* name :
         {"CDN_URL", "DEV_URL", "SPLUNK_POST_URL", "BIGQUERY_TOKEN_URL", "BIGQUERY_POST_URL", "NETWORK_AUTH_URL"}) {
      settings.texts[name] = "http://127.0.0.1:9/";
    }
    settings.texts["DEBUG_INSPECTOR_HOST"] = "127.0.0.1";
    settings.texts["DEBUG_INSPECTOR_PORT"] = "0";
    // A file name given by the walk lands in the temporary folder.
    std::filesystem::current_path(root.path());
  }

  // What the game's scripts say as the player quits is no concern here: there are none.
  void TearDown() override {
    Quit();
    TakeErrors();
  }

  ~HostileCallsTest() override { std::filesystem::current_path(_workingFolder); }

  std::filesystem::path _workingFolder = std::filesystem::current_path();
};

TEST_P(HostileCallsTest, EveryMemberSurvivesHostileArguments) {
  lua().SetGlobal("nativeClass", std::make_shared<NativeClass>());
  Lua(Catalogue());
  Lua(kHostileWalk);
  Lua("walk.start()");
  Step(2);
  const auto classes = Eval<int64_t>("#catalogue.list");
  for (int64_t index = 1 + GetParam(); index <= classes; index += kShards) {
    Lua(base::Format("walk.prepare({0})", index));
    Step();
    Lua(base::Format("walk.class({0})", index));
    Step(2);
    TakeErrors();
  }
  Step(3, 1.0);
  Lua("collectgarbage()");
  Step();
  TakeErrors();
  // Members whose class no walk could make an instance of are named in the test's record.
  RecordProperty("members", std::to_string(Eval<int64_t>("walk.members")));
  RecordProperty("calls", std::to_string(Eval<int64_t>("walk.calls")));
  RecordProperty("refused", std::to_string(Eval<int64_t>("walk.refused")));
  RecordProperty("unreached", Eval<std::string>("table.concat(walk.unreached, ' ')"));
  EXPECT_GT(Eval<int64_t>("walk.calls"), Eval<int64_t>("walk.refused"));
  // The player and the binding are still whole: a new object can be made and found.
  Lua("CS.Engine.SceneObject('after the walk')");
  Step();
  EXPECT_EQ(Eval<std::string>("CS.Engine.SceneObject.Find('after the walk').name"), "after the walk");
}

INSTANTIATE_TEST_SUITE_P(Shards, HostileCallsTest, testing::Range(0, kShards));

}  // namespace
}  // namespace engine::lua
