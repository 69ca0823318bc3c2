// Reads and writes described types as JSON, member by name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "reflect/registry.h"

namespace reflect {

using Json = nlohmann::ordered_json;

// Throws `base::Error` for text that is not JSON or is nested beyond reason.
Json ParseJson(std::string_view text);

// Compact unless `indent` is given. Bytes that are not UTF-8 become U+FFFD.
std::string JsonText(const Json& json, int indent = -1);

// A record may be an object of its fields or a list of them in order; an enumeration member is its name or number.
// Errors are `base::Error`s that name the place, starting from `place`.
class JsonReader {
 public:
  Value Read(const Json& json, const Type& type, const std::string& place) const;
  void Fill(Object& object, const Json& members, const std::string& place) const;

  // For what a peer sends: unknown members and nulls are passed over. Our own content is read strictly.
  bool lenient = false;

  // Finds the object that a text stands for where an object of this class is expected.
  std::function<Value(const std::string& reference, const Type& type)> resolve;
};

// An object or a record gives its fields, in the order of their description; callbacks and events are left out.
Json ToJson(const Value& value);

Value ReadPeerJson(std::string_view text, const Type& type);

// A record, list or map from a peer's JSON text. Throws `base::Error` when the text does not fit.
template <class T>
T FromJsonText(std::string_view text) {
  return FromValue<T>(ReadPeerJson(text, TypeOf<T>()));
}

std::string ValueJsonText(const Value& value);

template <class T>
std::string ToJsonText(const T& native) {
  return ValueJsonText(ToValue(native));
}

}  // namespace reflect
