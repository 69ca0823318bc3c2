/*
 * Checks how C++ classes look and behave from Lua, using a small component hierarchy described
 * only for these tests. DescribePets registers the classes, SetUp creates a scene object `home`
 * with a component `dog`, and the Lua chunks use both as globals. The tests cover conversions,
 * identity, containers changed in place, events, error messages, and objects or whole environments
 * that vanish while their own callbacks run. Later ones deal with the error hook and the order in
 * which `require` searches.
 */
#include "engine/scene/scene_object.h"
#include "reflect/describe.h"
#include "support/player_test_base.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The values leave gaps on purpose of the checks: Wild reads as 5 in Lua, and 2 lies between the
// two members yet must be refused.
enum class Mood { Calm = 1, Wild = 5 };

// Serves as the described base class, so that inherited members, lookups by base type and handles
// to a base can be tried on a Dog.
struct Pet : Component {
  std::string Name() const { return "pet"; }
  int age = 0;
};

// Has one field for each kind of value that crosses into Lua: an enum, a record, a handle, a list,
// a map of lists, callbacks and an event.
struct Dog final : Pet {
  // The out parameter becomes a second result in Lua, and Lua does not pass it. `dog:Fetch(12)`
  // therefore takes one argument and gives false and "stick", as 12 is not below 10.
  bool Fetch(int distance, std::string& found) const {
    found = "stick";
    return distance < 10;
  }
  // Runs the script's callback from the frame update, which lets a test destroy the object or
  // close the environment in the middle of it.
  void Update() override { onUpdate(); }

  Mood mood = Mood::Calm;
  Vector2 spot{0, 0};
  // Starts out empty, which Lua reads as nil.
  Handle<Pet> friendly;
  std::vector<int> tricks;
  std::map<std::string, std::vector<std::string>> toys;
  base::Callback<void()> onUpdate;
  // Has a C++ function from the start, so Lua can call a callback it never assigned:
  // `dog.twice(4)` gives 8.
  base::Callback<int(int)> twice = [](int number) { return 2 * number; };
  base::Event<const std::string&> barked;
};

void DescribePets(reflect::Registry& types) {
  types.Enum<Mood>("Test.Dog.Mood", {{"Calm", Mood::Calm}, {"Wild", Mood::Wild}});
  types.Component<Pet>("Test.Pet").Field("age", &Pet::age).Method("Name", &Pet::Name);
  // Defaults(3) belongs to Fetch, so `dog:Fetch()` runs with distance 3. Bite throws a standard
  // exception to show that it reaches Lua as an error. IsGone takes a handle instead of a
  // reference, which is why it can still be called on a destroyed dog. The three forms of Eat are
  // told apart by argument type, and the optional float lets the text form take one or two
  // arguments. Echo hands any value back unchanged.
  types.Component<Dog, Pet>("Test.Dog")
      .Field("mood", &Dog::mood)
      .Field("spot", &Dog::spot)
      .Field("friendly", &Dog::friendly)
      .Field("tricks", &Dog::tricks)
      .Field("toys", &Dog::toys)
      .Field("onUpdate", &Dog::onUpdate)
      .Field("twice", &Dog::twice)
      .Field("barked", &Dog::barked)
      .Method("Fetch", &Dog::Fetch)
      .Defaults(3)
      .Method("Bark", [](Dog& dog, const std::string& sound) { dog.barked.Raise(sound); })
      .Method("Bite", [](Dog&) { throw std::out_of_range("no postman near"); })
      .Method("IsGone", [](Handle<Dog> dog) { return !dog; })
      .StaticMethod("Eat", [](int) { return "count"; })
      .StaticMethod("Eat", [](const std::string&, std::optional<float>) { return "food"; })
      .StaticMethod("Eat", [](const std::vector<int>& meals) { return meals; })
      .StaticMethod("Weigh", [](const reflect::ByteArray& bytes) { return bytes.size(); })
      .StaticMethod("Echo", [](const reflect::Value& value) { return value; });
}

class BindingTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    // The description has to be in place before the next line, which looks up `CS.Test.Dog`.
    reflect::Types().Include(DescribePets);
    Lua("Dog = CS.Test.Dog; home = CS.Engine.SceneObject('home'); dog = home:AddComponent(typeof(Dog))");
  }
};

TEST_F(BindingTest, ReachesMembersOfEveryKind) {
  // 5.0 has an exact integer value, so it is stored as the integer 5. The vector sum is {1, 2} * 2
  // + {0, 1} = {2, 5}, where the missing x of the record counts as 0. Comparing a vector with a
  // dog must give false and not raise an error.
  Lua(R"(
    dog.age = 5.0
    expect({dog.age, math.type(dog.age), dog:Name()}, {5, "integer", "pet"})
    expect({dog:Fetch()}, {true, "stick"})
    expect({dog:Fetch(12)}, {false, "stick"})
    expect({Dog.Eat(1), Dog.Eat("meat"), Dog.Eat("meat", 1), Dog.Eat({3, 4})}, {"count", "food", "food", {3, 4}})
    dog.mood = Dog.Mood.Wild
    expect(dog.mood, 5)
    dog.spot = {1, 2}
    dog.spot = dog.spot * 2 + CS.Engine.Vector2({y = 1})
    assert(dog.spot == CS.Engine.Vector2(2, 5) and dog.spot ~= dog)
    expect(dog.twice(4), 8)
    assert(require("CS") == CS))");
}

TEST_F(BindingTest, TheSameObjectIsTheSameValue) {
  // rawequal ignores any __eq metamethod, so these checks require the very same Lua value, not
  // just an equal one. This is what lets scripts use objects as table keys. Tables, functions,
  // coroutines and foreign userdata must likewise survive a trip through C++, and an assigned
  // function reads back as itself.
  Lua(R"(
    assert(rawequal(home:GetComponent(typeof(CS.Test.Pet)), dog) and rawequal(dog.sceneObject, home))
    assert(rawequal(typeof(Dog), typeof(dog)))
    for _, value in ipairs({{}, print, coroutine.create(print), io.stdout}) do assert(rawequal(Dog.Echo(value), value)) end
    dog.onUpdate = print
    assert(dog.onUpdate == print and dog.friendly == nil))");
}

TEST_F(BindingTest, ListsMapsAndBytesChangeInPlace) {
  // The list goes from {7} to {7, 9}, {5, 7, 9} and {5, 9}. Index 3 would append, index 4 would
  // leave a hole and is refused. Entries of a map may be removed during `pairs`; the list `balls`,
  // fetched earlier, then refuses access because its entry is gone. Byte arrays count from 0,
  // unlike lists: writing 98 at index 1 turns "a\0c" into "abc".
  Lua(R"(
    dog.tricks = {7}
    table.insert(dog.tricks, 9); table.insert(dog.tricks, 1, 5); table.remove(dog.tricks, 2)
    expect({table.unpack(dog.tricks)}, {5, 9})
    fails(function() dog.tricks[4] = 1 end, "no place in a list of 2")

    dog.toys.balls, dog.toys.ropes = {"red"}, {}
    local balls = dog.toys.balls
    balls[2] = "blue"
    local seen = {}
    for kind, list in pairs(dog.toys) do seen[kind] = #list; dog.toys[kind] = nil end
    expect(seen, {balls = 2, ropes = 0})
    assert(not pcall(function() return balls[1] end))

    local bytes = CS.Engine.ByteArray("a\0c")
    bytes[1] = 98
    expect({bytes.Length, bytes[0], bytes:ToString(), Dog.Weigh(bytes), Dog.Weigh("four")}, {3, 97, "abc", 3, 4})
    fails(function() return bytes[3] end, "outside an array of 3"))");
}

TEST_F(BindingTest, AListenerMayChangeItsEvent) {
  // `once` removes itself while the event is being raised, and the listener after it must still be
  // called. The first bark gives "once a" and "a", the second only "b". The second comes from a
  // coroutine, so listeners must also work when raised from another Lua thread.
  Lua(R"(
    local heard = {}
    local function once(sound) heard[#heard + 1] = "once " .. sound; dog.barked:Remove(once) end
    dog.barked:Add(once)
    dog.barked:Add(function(sound) heard[#heard + 1] = sound end)
    dog:Bark("a"); coroutine.wrap(function() dog:Bark("b") end)()
    expect(heard, {"once a", "a", "b"}))");
}

TEST_F(BindingTest, EveryMistakeNamesTheClassAndTheMember) {
  // The raw string needs its own delimiter because the Lua text contains a parenthesis followed by
  // a quote. `pairs` gives no fixed order, so each snippet must work whichever ran before it. Of
  // the integers, 1.5 is refused for its fraction and 1 << 40 for its size. The last snippet
  // raises the event from its own listener, and must end in an error instead of exhausting the
  // stack.
  Lua(R"lua(
    for code, message in pairs({
      ["dog:Fetch('far')"] = "Test.Dog.Fetch: argument 1: expected integer, got string",
      ["dog:Fetch(1.5)"] = "Test.Dog.Fetch: argument 1: expected integer, got number 1.5",
      ["dog:Fetch(1 << 40)"] = "Test.Dog.Fetch: argument 1: expected integer from",
      ["dog:Fetch(1, 2)"] = "Test.Dog.Fetch: takes 1 argument(s), got 2",
      ["dog.Fetch(home)"] = 'Test.Dog.Fetch: expected Test.Dog before ":", got Engine.SceneObject',
      ["dog.Fetch(io.stdout)"] = "Test.Dog.Fetch: expected Test.Dog",
      ["dog:Bite()"] = "Test.Dog.Bite: no postman near",
      ["dog:Fly()"] = 'Test.Dog has no member "Fly"',
      ["Dog.Fetch()"] = 'Test.Dog has no static member "Fetch"',
      ["return dog[1]"] = 'Test.Dog has no member "1"',
      ["Dog[2] = 1"] = 'Test.Dog has no static member "2"',
      ["Dog.Eat(true)"] = "Test.Dog.Eat: no overload takes (boolean)",
      ["Dog.Eat({a = 1})"] = "Test.Dog.Eat: argument 1: expected a list",
      ["Dog()"] = "Test.Dog cannot be constructed",
      ["dog.mood = 2"] = "Test.Dog.mood: expected Test.Dog.Mood",
      ["dog.friendly = home"] = "Test.Dog.friendly: expected Test.Pet, got Engine.SceneObject",
      ["dog.spot = {z = 1}"] = 'Engine.Vector2 has no field "z"',
      ["dog.spot = {0/0}"] = "Engine.Vector2.x: expected number",
      ["dog.transform = nil"] = "Engine.Component.transform: is read-only",
      ["return CS.Test.Cat"] = "CS.Test.Cat is neither",
      ["dog.barked = function() error('bad dog') end; dog:Bark('')"] = "bad dog",
      ["dog.barked = function() dog:Bark('') end; dog:Bark('')"] = "nested too deeply",
    }) do fails(load(code), message) end)lua");
}

TEST_F(BindingTest, ACallbackMayDestroyItsOwner) {
  // Watches the C++ object without keeping it alive, so the test can tell whether its memory was
  // released.
  const std::weak_ptr<reflect::Object> dog = Eval<Dog*>("dog")->weak_from_this();
  // The callback refers to its owner through `me`, a cycle between C++ and Lua. While running it
  // replaces itself, destroys the owner and then raises an error, so the running function has to
  // outlive the field that held it. `tricks` is a global so that the list can be tried after its
  // owner is gone.
  Lua(R"(
    local me = dog
    tricks = me.tricks
    me.onUpdate = function() me.onUpdate = function() return me end; home:Destroy(); error("last words") end)");
  Step(2);
  // Exactly one error: the message got out although the owner was gone, and the callback did not
  // run again in the second frame.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("last words")));
  EXPECT_TRUE(dog.expired()) << "a callback that mentions its owner must not keep it in memory";
  // Only IsGone accepts the destroyed dog. The error for Name mentions Test.Pet, the class that
  // declares it, and the list taken earlier fails as well instead of reading released memory.
  Lua(R"(
    assert(dog:IsGone())
    fails(function() dog:Name() end, "Test.Pet.Name: the object has been destroyed")
    fails(function() return home.name end, "Engine.SceneObject.name: the object has been destroyed")
    fails(function() return #tricks end, "destroyed")
    fails(function() CS.Engine.SceneObject("x"):AddComponent(dog) end, "got destroyed object"))");
}

TEST_F(BindingTest, AScriptMayCloseItsOwnEnvironment) {
  // A second environment beside the fixture's. Both see the same scene, so its script can find the
  // dog that SetUp created and hang a callback on it.
  const auto other = std::make_shared<lua::Environment>();
  other->SetGlobal("close", reflect::ToValue(base::Callback<void()>([&] { other->Close(); })));
  // The callback closes the environment it is running in, forces a garbage collection and still
  // goes on to use `dog`. Its function and captured values have to last until the call returns.
  other->DoString(R"(
    local dog = CS.Engine.SceneObject.FindComponent(CS.Test.Dog)
    dog.onUpdate = function() close(); collectgarbage(); dog.age = dog.age + 1 end)");
  Step(3);
  // After three frames the age is 1: the call that closed the environment ran to its end, and no
  // later frame called it again. The field reads nil because its function went with the
  // environment.
  Lua("expect(dog.age, 1); expect(dog.onUpdate, nil)");
  EXPECT_THROW(other->DoString(""), base::Error);
}

TEST_F(BindingTest, ErrorsCarryTheirStackAndPassTheHook) {
  std::string reported;
  // The hook gets the message and the stack separately. It does not swallow the error, as the
  // calls below must still throw.
  lua().SetErrorHook([&](const std::string& message, const std::string& stack) { reported = message + stack; });
  EXPECT_THROW(Lua("local function inner() error('boom') end inner()"), base::Error);
  EXPECT_THAT(reported, testing::AllOf(HasSubstr("test:1: boom"), HasSubstr("inner")));
  // string.dump yields compiled bytecode, which must be refused when it is run as a script; only
  // source text is accepted.
  EXPECT_THROW(Lua(Eval<std::string>("string.dump(function() end)")), base::Error);
  EXPECT_THAT(reported, HasSubstr("binary chunk"));
}

TEST_F(BindingTest, RequireFindsBuiltInModulesThenLoadersThenBuiltInScriptsThenPackagedFiles) {
  base::ReplaceFile(folders.packaged / "a/shipped.lua", "return 'file'");
  // This module exists as a packaged file and as a built-in script, so the answer "built-in" shows
  // which of them is asked first.
  base::ReplaceFile(folders.packaged / "b/both.lua", "return 'file'");
  // Returning nullopt passes the search on to the next source. Throwing ends it, and the loader's
  // message reaches the caller of `require`.
  lua().AddLoader([](std::string& name) -> std::optional<std::string> {
    if (name == "broken") throw base::Error("cannot unpack");
    return name == "any" ? std::optional("return 'loader'") : std::nullopt;
  });
  // Offers "any" too, which the loader above must win. The name is passed by reference, and what
  // is written to it comes back as the second result of `require`: "tool" gives "built-in tool".
  lua::Environment::SetBuiltinLoader([](std::string& name) -> std::optional<std::string> {
    if (name != "any" && name != "b.both" && name != "tool") return std::nullopt;
    name = "built-in " + name;
    return "return 'built-in'";
  });
  // Extra parentheses drop the second result of `require`. The packed bytes are -2 as big-endian
  // 255 254, the length 3, "abc", "z" with its NUL, a padding byte and -3 as little-endian 253
  // 255. That makes 11 bytes, so unpacking ends at position 12; c0 uses up the length before it,
  // which is therefore not among the results. With "!4bi4" the byte is padded by 3 to align the
  // integer: 1 + 3 + 4 = 8.
  Lua(R"(
    expect({require("any"), (require("a.shipped"))}, {"loader", "file"})
    expect({require("tool")}, {"built-in", "built-in tool"})
    expect(require("b.both"), "built-in")
    fails(function() require("broken") end, "cannot unpack")
    for _, searched in ipairs({"module 'absent' not found", "no script 'absent' in the game's content",
                               "no built-in script 'absent'", "absent.lua'"}) do
      fails(function() require("absent") end, searched)
    end

    expect(require("pv_cjson").decode('{"a":[5]}'), {a = {5}})
    fails(function() require("pv_cjson").decode("{") end, "Expected")
    expect(require("cjson.safe").decode("{"), nil)
    assert(require("socket") == require("socket.core") and require("socket").tcp():close())

    local struct = require("pv_struct")
    local packed = struct.pack(">HBc0sx<i2", -2, 3, "abc", "z", -3)
    expect(packed, "\255\254\3abcz\0\0\253\255")
    expect({struct.unpack(">HBc0sx<i2", packed)}, {65534, "abc", "z", -3, 12})
    expect({struct.size("!4bi4"), #struct.pack("!4bi4", 1, 2)}, {8, 8})
    print("a", 1, nil))");
  EXPECT_THAT(Logged(), ElementsAre("a\t1\tnil"));
}

}  // namespace
}  // namespace engine
