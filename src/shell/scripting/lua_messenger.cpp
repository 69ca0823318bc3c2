/*
 * Stands between scripts, whose values are loosely typed, and the event bus, whose delegates are
 * typed. A name must be in the type map before a Lua function can be wrapped as a delegate for it;
 * the delegate then goes into the table of `Messenger`, where a broadcast finds it. A broadcast
 * converts its values one by one to the parameter types that the event's listeners share. The
 * conversion helpers throw on a value they cannot convert, and `CastType` turns that into a log
 * entry and hands the value on unchanged.
 */
#include "shell/scripting/lua_messenger.h"

#include <cmath>

#include "base/format.h"
#include "base/text.h"
#include "engine/system/slots.h"
#include "reflect/convert.h"
#include "shell/core/logger.h"

namespace shell {
namespace {

using reflect::Kind;
using reflect::Type;
using reflect::Value;

// A type of its own, because the slot that holds the map is chosen by type.
struct TypeMap {
  std::map<std::string, const Type*> types;
};

[[noreturn]] void Refuse(std::string_view why) { throw base::Error(std::string(why)); }

// Integers and whole-number texts in range are returned directly, since a double holds whole
// numbers exactly only up to 2^53. Those out of range fall through to the common check and are
// refused there. With a range of -128 to 127, 126.5 rounds to 126 and passes, while 127.5 rounds
// to 128 and is refused.
int64_t ToWhole(const Value& value, const Type& type) {
  double number = 0;
  if (const int64_t* integer = value.integer()) {
    number = static_cast<double>(*integer);
    if (*integer >= type.min && *integer <= type.max) return *integer;
  } else if (const double* fraction = value.fraction()) {
    number = std::nearbyint(*fraction);  // Halves go to the even neighbour.
  } else if (const bool* boolean = value.boolean()) {
    number = *boolean ? 1 : 0;
  } else if (const std::string* text = value.text()) {
    const auto parsed = base::ParseNumber<int64_t>(base::Trim(*text));
    if (!parsed) Refuse("Input string was not in a correct format.");
    number = static_cast<double>(*parsed);
    if (*parsed >= type.min && *parsed <= type.max) return *parsed;
  } else {
    Refuse("Object cannot be converted to a number.");
  }
  // Written as a negated "in range" so that NaN, for which both comparisons are false, is refused
  // too.
  if (!(number >= static_cast<double>(type.min) && number <= static_cast<double>(type.max))) {
    Refuse("Value was either too large or too small.");
  }
  return static_cast<int64_t>(number);
}

Value Converted(const Type& type, const Value& value) {
  switch (type.kind) {
    case Kind::Boolean:
      if (value.boolean()) return value;
      if (value.integer() || value.fraction()) return reflect::ToNumber(value, type, true) != 0;
      if (value.text()) {
        // Case and outer spaces do not matter, so " True " is true, but a text such as "1" is
        // refused.
        const std::string word = base::ToLower(base::Trim(*value.text()));
        if (word == "true" || word == "false") return word == "true";
        Refuse("String was not recognized as a valid Boolean.");
      }
      Refuse("Object cannot be converted to a Boolean.");
    case Kind::Integer: return ToWhole(value, type);
    case Kind::Enum: {
      Value whole = ToWhole(value, type);
      // Membership is tested after rounding, so 2.4 is accepted only if 2 is a member.
      if (!type.Accepts(whole)) Refuse("The value is not a member of the enumeration.");
      return whole;
    }
    case Kind::Number:
      if (value.integer() || value.fraction()) return reflect::ToNumber(value, type, true);
      if (const bool* boolean = value.boolean()) return *boolean ? 1.0 : 0.0;
      if (const std::string* text = value.text()) {
        if (const auto parsed = base::ParseNumber<double>(base::Trim(*text))) return *parsed;
        Refuse("Input string was not in a correct format.");
      }
      Refuse("Object cannot be converted to a number.");
    // Nil stays nil instead of becoming a text that describes it.
    case Kind::Text: return value.IsNil() ? value : Value(value.ToString());
    default: return value;  // Objects of every kind pass unchanged.
  }
}

std::string DescribeValues(reflect::Values values) {
  std::string text;
  for (size_t index = 0; index < values.size(); ++index) {
    if (index > 0) text += ", ";
    text += base::Format("arg{0} = {1}, typeof(arg{0}) = {2}", index + 1, values[index].ToString(),
                         values[index].KindName());
  }
  return text;
}

}  // namespace

std::map<std::string, const Type*>& LuaMessenger::MessageNameTypeMap() { return engine::Slot<TypeMap>().types; }

// Callers meet two kinds of failure: a name without a type gives null, while a value that is not a
// function throws.
std::shared_ptr<Delegate> LuaMessenger::CreateDelegate(const std::string& name, const Value& luaFunction) {
  const auto found = MessageNameTypeMap().find(name);
  if (found == MessageNameTypeMap().end() || !found->second) {
    Logger::LogError(base::Format("You should register eventType : {0} first!", name));
    return nullptr;
  }
  auto* function = luaFunction.As<reflect::Function>();
  if (!function) throw reflect::Mismatch("expected a function, got " + luaFunction.KindName());
  return std::make_shared<Delegate>(*found->second, reflect::Share(*function));
}

void LuaMessenger::Broadcast(const std::string& name, reflect::Values values) {
  // This check stands outside the `try`, so a wrong count reaches the caller as a plain
  // `base::Error` and is not logged here.
  if (values.empty() || values.size() > 3) throw base::Error("A broadcast takes one to three values");
  const Messenger::Event* event = Messenger::Find(name);
  if (!event) return;
  try {
    if (event->listeners.empty()) throw base::Error("the event has no listener");
    const std::vector<const Type*>& parameters = event->type->parameters;
    if (parameters.size() != values.size()) {
      throw base::Error(base::Format("the listeners take {0} value(s)", parameters.size()));
    }
    std::vector<Value> cast;
    // Every value is converted before the first listener runs, so all listeners get the same
    // converted list.
    for (size_t index = 0; index < values.size(); ++index) cast.push_back(CastType(*parameters[index], values[index]));
    // The copy shares ownership of the delegates: a listener removed during the broadcast is still
    // called this time, and one added waits for the next. `event` itself must not be used once the
    // calls begin, as its entry may be gone.
    const Messenger::Listeners listeners = event->listeners;  // A listener may change the table.
    for (const auto& listener : listeners) listener->Call(cast);
  } catch (const std::exception& error) {
    // An exception from a listener also ends here and keeps the later listeners from being called.
    // The caller sees only the signature message; the real cause is in the log.
    Logger::LogError(base::Format("{0}:{1}", error.what(), DescribeValues(values)));
    throw BroadcastException(Messenger::SignatureMessage(name));
  }
}

Value LuaMessenger::CastType(const Type& type, const Value& value) {
  try {
    return Converted(type, value);
  } catch (const std::exception& error) {
    Logger::LogError(base::Format(
        "{0} : {1}", base::Format("Unknow cast type : {0}, valueObj type : {1}", type.Name(), value.KindName()),
        error.what()));
    return value;
  }
}

}  // namespace shell
