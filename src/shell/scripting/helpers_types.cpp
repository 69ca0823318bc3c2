/*
 * Registers the helpers that scripts use under their Lua names: object and layout extensions,
 * typed collections and delegates, the event bus, and the binary writer's functions.
 * DescribeLuaHelpers passes one registry through four functions, one per group, and nothing is
 * kept here besides what they add to it. Many helpers are registered twice, as a static function
 * that takes the object first and as a method of that object. Small lambdas give the registry one
 * definite signature where the C++ name has several forms.
 */
#include "reflect/describe.h"
#include "shell/scripting/binary_writer_extensions.h"
#include "shell/scripting/coroutine_runner.h"
#include "shell/scripting/lua_helper.h"
#include "shell/scripting/lua_messenger.h"
#include "shell/scripting/object_extensions.h"
#include "shell/types.h"

namespace shell {
namespace {

using engine::SceneObject;
using engine::Transform;
using reflect::Object;
using X = ObjectExtensions;

// Both registrations of a helper share one lambda or function pointer, so they cannot drift apart
// in behaviour. Only the parameter names differ: the static form lists the object, the method form
// leaves it out because the object before the colon fills that place.
void DescribeObjectExtensions(reflect::Registry& types) {
  types.Static("EngineObjectExtention").StaticMethod("IsNull", &X::IsNull, "object").Doc("True for nil or destroyed.");
  types.Static("EngineObjectStateExtension").StaticMethod("IsDestroyed", &X::IsNull, "object");
  // These methods take the handle itself and test only that, so they can answer for an object that
  // is gone without touching it. The static IsNull and IsDestroyed above are likewise one test
  // under two names.
  types.Extend<Object>()
      .Method("IsNull", [](Handle<Object> self) { return !self; })
      .Method("IsDestroyed", [](Handle<Object> self) { return !self; });

  // ActiveSelf is called both with a scene object and with a transform, so its bare name does not
  // tell which is meant. Each lambda settles that by the type of its first parameter.
  const auto activeSelf = [](Handle<SceneObject> object, bool active) { X::ActiveSelf(std::move(object), active); };
  const auto nodeActiveSelf = [](Handle<Transform> transform, bool active) {
    X::ActiveSelf(std::move(transform), active);
  };
  // The lambda fixes the parameters as a transform and a flag. Scripts may leave the flag out,
  // since the registrations below give it the default false, which takes inactive children into
  // account too.
  const auto firstChild = [](Handle<Transform> transform, bool activeOnly) {
    return X::GetFirstChild(transform, activeOnly);
  };
  const auto lastChild = [](Handle<Transform> transform, bool activeOnly) {
    return X::GetLastChild(transform, activeOnly);
  };
  // Two lambdas for one name, because the search gives different results: without a type it finds
  // a node, with a type it finds that node's component. Both are registered as BFSearch and differ
  // for the script by the number of arguments.
  const auto search = [](Handle<Transform> root, const std::string& name) { return X::BFSearch(root, name); };
  const auto searchFor = [](Handle<Transform> root, const std::string& name, const reflect::Type& type) {
    return X::BFSearch(root, name, type);
  };

  types.Static("SceneObjectExtension").StaticMethod("ActiveSelf", activeSelf, "object, active");
  // AddMissingComponent is bound directly, here as a method and in LuaHelper as a static function,
  // so both names run the same code.
  types.Extend<SceneObject>()
      .Method("ActiveSelf", activeSelf, "active")
      .Doc("Sets the object's own flag when it differs.")
      .Method("AddMissingComponent", &X::AddMissingComponent, "type");

  // Defaults(false) belongs to the method registered just before it. A new method put between the
  // two would take over the default, and activeOnly would become required.
  types.Static("SceneNodeExtension")
      .StaticMethod("ActiveSelf", nodeActiveSelf, "transform, active")
      .StaticMethod("GetFirstChild", firstChild, "transform, activeOnly")
      .Defaults(false)
      .StaticMethod("GetLastChild", lastChild, "transform, activeOnly")
      .Defaults(false)
      .StaticMethod("BFSearch", searchFor, "root, name, type")
      .StaticMethod("BFSearch", search, "root, name");

  // Scripts can write either UiRectExtension.SetSizeDeltaWidth(rect, 120) or
  // rect:SetSizeDeltaWidth(120). Both reach the same C++ function, with rect as its first argument
  // and 120 as its second.
  types.Static("UiRectExtension")
      .StaticMethod("SetSizeDeltaWidth", &X::SetSizeDeltaWidth, "rect, width")
      .StaticMethod("SetSizeDeltaHeight", &X::SetSizeDeltaHeight, "rect, height")
      .StaticMethod("SetAnchoredPositionX", &X::SetAnchoredPositionX, "rect, x")
      .StaticMethod("SetAnchoredPositionY", &X::SetAnchoredPositionY, "rect, y")
      .StaticMethod("SetAnchoredPositionZ", &X::SetAnchoredPositionZ, "rect, z")
      .Doc("Has no effect: the anchored position has no depth.")
      .StaticMethod(
          "RebuildLayoutImmediate", [](Handle<Transform> rect) { X::RebuildLayoutImmediate(rect); }, "rect");

  // Adds to the Transform type instead of a separate table. A setter added to the static tables
  // above has to be added here as well if scripts are to call it with a colon.
  types.Extend<Transform>()
      .Method("ActiveSelf", nodeActiveSelf, "active")
      .Method("GetFirstChild", firstChild, "activeOnly")
      .Defaults(false)
      .Doc("With `activeOnly`, the first child whose own flag is set.")
      .Method("GetLastChild", lastChild, "activeOnly")
      .Defaults(false)
      .Method("BFSearch", searchFor, "name, type")
      .Doc("The shallowest descendant of that name; with a type, its component of that type.")
      .Method("BFSearch", search, "name")
      .Method("SetSizeDeltaWidth", &X::SetSizeDeltaWidth, "width")
      .Method("SetSizeDeltaHeight", &X::SetSizeDeltaHeight, "height")
      .Method("SetAnchoredPositionX", &X::SetAnchoredPositionX, "x")
      .Method("SetAnchoredPositionY", &X::SetAnchoredPositionY, "y")
      .Method("SetAnchoredPositionZ", &X::SetAnchoredPositionZ, "z")
      .Method("RebuildLayoutImmediate", [](Handle<Transform> rect) { X::RebuildLayoutImmediate(rect); });
}

// Delegate is described as a class because scripts hold its objects, while LuaHelper is only a
// table of static functions that make them.
void DescribeGenerics(reflect::Registry& types) {
  types.Class<Delegate>("Delegate")
      .Doc("A function of a delegate type; call it like one.")
      .Property("type", &Delegate::type)
      .Method("ToString", &Delegate::ToString);

  using H = LuaHelper;
  using Type = reflect::Type;
  // The five plain types are properties, so a script passes LuaHelper.Integer without calling it.
  // The casts further down are needed because each Create function has two overloads, one for a
  // type and one for a target object, and an overloaded name has no single address to bind. The
  // limits of four and three types in the docs repeat checks made in LuaHelper, so change both
  // together.
  types.Static("LuaHelper")
      .Doc("Typed arrays, lists, maps and delegates.")
      .StaticProperty("Boolean", &H::Boolean)
      .StaticProperty("Integer", &H::Integer)
      .StaticProperty("Number", &H::Number)
      .StaticProperty("String", &H::String)
      .StaticProperty("Any", &H::Any)
      .StaticMethod("AddMissingComponent", &X::AddMissingComponent, "object, type")
      .StaticMethod("CreateArrayInstance", &H::CreateArrayInstance, "elementType, length")
      .StaticMethod("MakeGenericListType", &H::MakeGenericListType, "itemType")
      .StaticMethod("CreateListInstance", &H::CreateListInstance, "itemType")
      .StaticMethod("MakeGenericDictionaryType", &H::MakeGenericDictionaryType, "keyType, valueType")
      .StaticMethod("CreateDictionaryInstance", &H::CreateDictionaryInstance, "keyType, valueType")
      .StaticMethod("MakeGenericActionType", &H::MakeGenericActionType, "types")
      .Doc("Up to four types.")
      .StaticMethod("MakeGenericCallbackType", &H::MakeGenericCallbackType, "types")
      .Doc("Up to three types.")
      .StaticMethod("CreateActionDelegate",
                    static_cast<std::shared_ptr<Delegate> (*)(const Type&, const std::string&, const H::Types&)>(
                        &H::CreateActionDelegate),
                    "type, methodName, types")
      .StaticMethod("CreateActionDelegate",
                    static_cast<std::shared_ptr<Delegate> (*)(Object&, const std::string&, const H::Types&)>(
                        &H::CreateActionDelegate),
                    "target, methodName, types")
      .StaticMethod("CreateCallbackDelegate",
                    static_cast<std::shared_ptr<Delegate> (*)(const Type&, const std::string&, const H::Types&)>(
                        &H::CreateCallbackDelegate),
                    "type, methodName, types")
      .StaticMethod("CreateCallbackDelegate",
                    static_cast<std::shared_ptr<Delegate> (*)(Object&, const std::string&, const H::Types&)>(
                        &H::CreateCallbackDelegate),
                    "target, methodName, types");
}

void DescribeMessengers(reflect::Registry& types) {
  // A handler arrives as any script value and Delegate::Of turns it into a delegate, which lets
  // scripts pass a plain function or a delegate they made earlier.
  const auto addListener = [](const std::string& name, const reflect::Value& handler) {
    Messenger::AddListener(name, Delegate::Of(handler));
  };
  // The handler goes through the same conversion as in addListener, so a script names the listener
  // by the handler itself and needs no token from the time of adding.
  const auto removeListener = [](const std::string& name, const reflect::Value& handler) {
    Messenger::RemoveListener(name, *Delegate::Of(handler));
  };

  types.Component<MessengerHelper>("MessengerHelper").Doc("Drops the events that are not permanent at a level load.");

  // eventTable and messengerHelper are read through functions, while permanentMessages is bound as
  // the variable itself. Broadcast takes the event's name and then a varying number of values.
  types.Static("Messenger")
      .Doc("The event bus: listeners of one delegate type per event name.")
      .StaticProperty("eventTable", &Messenger::eventTable)
      .StaticField("permanentMessages", &Messenger::permanentMessages)
      .StaticProperty("messengerHelper", &Messenger::messengerHelper)
      .StaticMethod("AddListener", addListener, "name, handler")
      .Doc("A plain function is taken as a `Callback` without parameters.")
      .StaticMethod("RemoveListener", removeListener, "name, handler")
      .StaticMethod("Broadcast", &Messenger::Broadcast, "name, ...")
      .StaticMethod("MarkAsPermanent", &Messenger::MarkAsPermanent, "name")
      .StaticMethod("Cleanup", &Messenger::Cleanup)
      .StaticMethod("RemovedUIMgrOnBroad", &Messenger::RemovedUIMgrOnBroad, "name")
      .StaticMethod("PrintEventTable", &Messenger::PrintEventTable);

  // Adding and removing use the same two lambdas as Messenger, so both tables work on one set of
  // listeners and a listener added through one can be removed through the other. Broadcast is
  // LuaMessenger's own, because script values must first be converted to the types of the event's
  // delegate.
  types.Static("LuaMessenger")
      .Doc("The event bus for scripts: a delegate type for each name first, then functions of that type.")
      .StaticField("MessageNameTypeMap", &LuaMessenger::MessageNameTypeMap)
      .StaticMethod("CreateDelegate", &LuaMessenger::CreateDelegate, "name, luaFunction")
      .StaticMethod("AddListener", addListener, "name, handler")
      .StaticMethod("RemoveListener", removeListener, "name, handler")
      .StaticMethod("Broadcast", &LuaMessenger::Broadcast, "name, ...")
      .Doc("Converts one to three values to the types of the event's delegate type.")
      .StaticMethod("CastType", &LuaMessenger::CastType, "type, value");

  // YieldAndCallback is an instance method, so a script needs an existing CoroutineRunner to call
  // it on.
  types.Component<CoroutineRunner>("CoroutineRunner")
      .Doc("Waits for a routine or anything else that ends, or a frame, then calls back.")
      .Method("YieldAndCallback", &CoroutineRunner::YieldAndCallback, "toYield, callback");
}

void DescribeWriters(reflect::Registry& types) {
  using W = BinaryWriterExtentions;
  // WriteBuffer and WriteChars each exist for a whole value and for a part given by index and
  // count. One lambda per form picks the overload by the number of arguments.
  const auto buffer = [](BinaryWriter& writer, const reflect::ByteArray& bytes) { W::WriteBuffer(writer, bytes); };
  const auto bufferPart = [](BinaryWriter& writer, reflect::ByteArray& bytes, int64_t index, int64_t count) {
    W::WriteBuffer(writer, bytes, index, count);
  };
  // Characters come as a list of integers, one per character, not as a Lua string.
  const auto chars = [](BinaryWriter& writer, const std::vector<int32_t>& characters) {
    W::WriteChars(writer, characters);
  };
  const auto charsPart = [](BinaryWriter& writer, const std::vector<int32_t>& characters, int64_t index,
                            int64_t count) { W::WriteChars(writer, characters, index, count); };

  // Both as static functions of the writer and as its methods; `kPart` marks the forms that take a part of the value.
  constexpr bool kPart = true;
  // The list of functions is written once and run twice, with `add` deciding how an entry is
  // registered. Both lambdas take the function as `auto`, since nearly every entry has its own
  // signature. A writer function added here therefore appears in both forms, and one that takes
  // index and count must pass kPart or its parameter names will be too few.
  const auto describe = [&](auto builder, auto add) {
    add(builder, "WriteBool", &W::WriteBool);
    add(builder, "WriteByte", &W::WriteByte);
    add(builder, "WriteSbyte", &W::WriteSbyte);
    add(builder, "WriteBuffer", bufferPart, kPart);
    add(builder, "WriteBuffer", buffer);
    add(builder, "WriteChar", &W::WriteChar);
    add(builder, "WriteChars", charsPart, kPart);
    add(builder, "WriteChars", chars);
    add(builder, "WriteDouble", &W::WriteDouble);
    add(builder, "WriteDecimal", &W::WriteDecimal);
    add(builder, "WriteShort", &W::WriteShort);
    add(builder, "WriteUShort", &W::WriteUShort);
    add(builder, "WriteInt", &W::WriteInt);
    add(builder, "WriteUInt", &W::WriteUInt);
    add(builder, "WriteLong", &W::WriteLong);
    add(builder, "WriteULong", &W::WriteULong);
    add(builder, "WriteFloat", &W::WriteFloat);
    add(builder, "WriteString", &W::WriteString);
  };
  // For WriteBuffer with kPart this registers the names writer, value, index and count. The other
  // entries keep the default false and get writer and value.
  describe(types.Static("BinaryWriterExtentions"),
           [](auto& builder, const char* name, auto function, bool part = false) {
             builder.StaticMethod(name, function, part ? "writer, value, index, count" : "writer, value");
           });
  // The writer is the object before the colon here, so the same WriteBuffer entry lists just
  // value, index and count.
  describe(types.Extend<BinaryWriter>(), [](auto& builder, const char* name, auto function, bool part = false) {
    builder.Method(name, function, part ? "value, index, count" : "value");
  });
}

}  // namespace

void DescribeLuaHelpers(reflect::Registry& types) {
  DescribeObjectExtensions(types);
  DescribeGenerics(types);
  DescribeMessengers(types);
  DescribeWriters(types);
}

}  // namespace shell
