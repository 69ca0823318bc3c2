// The event bus as scripts use it: each event name is given a delegate type first, a script's function becomes a
// delegate of that type, and a broadcast converts the script's values to the type's parameters before it calls the
// listeners. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/scripting/messenger.h"

namespace shell {

class LuaMessenger {
 public:
  static std::map<std::string, const reflect::Type*>& MessageNameTypeMap();

  // Nil, with an error logged, for a name that has no type yet.
  static std::shared_ptr<Delegate> CreateDelegate(const std::string& name, const reflect::Value& luaFunction);
  static void AddListener(const std::string& name, std::shared_ptr<Delegate> handler) {
    Messenger::AddListener(name, std::move(handler));
  }
  static void RemoveListener(const std::string& name, const Delegate& handler) {
    Messenger::RemoveListener(name, handler);
  }
  // One to three values. A failure is logged with the values and raised as a `BroadcastException`.
  static void Broadcast(const std::string& name, reflect::Values values);

  // A script's value as `type` holds it: numbers to integers or fractions, texts and booleans as the usual
  // conversions make them. Objects pass as they are. What cannot be converted is logged and passes as it is.
  static reflect::Value CastType(const reflect::Type& type, const reflect::Value& value);
};

}  // namespace shell
