/*
 * Turns JSON into Values and back, guided by the reflected Types. Reading goes from Read to
 * ReadValue, which takes a scalar, builds a table through ReadTable, or creates an object and has
 * Fill set its properties; the last two call Read again for each member with a longer place.
 * Writing is one recursive function that passes the declared Type down where there is one. Errors
 * met while reading carry the place where they arose.
 */
#include "reflect/json.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "base/text.h"

namespace reflect {
namespace {

// Reading, copying and writing all recurse, so depth is stack.
constexpr int kMaxDepth = 128;

// An error that already names its place.
struct PlacedError : base::Error {
  PlacedError(const std::string& place, std::string_view reason) : Error(place + ": " + std::string(reason)) {}
};

// The innermost place wins. An error raised at "Wheel.items[2]" is wrapped there and passes
// unchanged through the calls for "Wheel.items" and "Wheel".
template <class F>
auto At(const std::string& place, F work) {
  try {
    return work();
  } catch (const PlacedError&) {
    throw;
  } catch (const std::exception& exception) {
    throw PlacedError(place, exception.what());
  }
}

Value ReadScalar(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  // The library counts unsigned numbers as integers too, so this has to be known first.
  // 9223372036854775808, one above the int64_t maximum, is read as a double instead of wrapping to
  // a negative number.
  const bool tooLarge = json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>());
  if (json.is_number_integer() && !tooLarge) return json.get<int64_t>();
  return json.is_number() ? Value(json.get<double>()) : Value();
}

// JSON keys are texts, whatever the map's keys are.
Value ReadKey(const std::string& key, const Type* type) {
  if (!type || (type->kind != Kind::Integer && type->kind != Kind::Enum)) return key;
  // A member's name is tried before a number, so an enumeration accepts both its name and "3".
  // ReadValue uses the same path for enumeration texts that are not keys.
  if (const Type::Enumerator* member = type->FindEnumerator(key)) return member->value;
  const auto number = base::ParseNumber<int64_t>(key);
  return ToInteger(number ? Value(*number) : Value(key), *type);
}

Value ReadTable(const JsonReader& reader, const Json& json, const Type& type, const std::string& place) {
  // A Type without an element type, as for Kind::Any, stands for its own items, so nested tables
  // are read by the same rule.
  const Type& element = type.element ? *type.element : type;
  auto table = std::make_shared<Table>();
  for (const auto& [key, item] : json.items()) {
    if (json.is_array()) {
      table->Append(reader.Read(item, element, base::Format("{0}[{1}]", place, key)));
    } else {
      table->Add(ReadKey(key, type.key), reader.Read(item, element, base::Format("{0}.{1}", place, key)));
    }
  }
  return table;
}

Value ReadValue(const JsonReader& reader, const Json& json, const Type& type, const std::string& place) {
  const bool isTable = (type.kind == Kind::List && json.is_array()) || (type.kind == Kind::Map && json.is_object()) ||
                       (type.kind == Kind::Any && json.is_structured());
  if (isTable) return ReadTable(reader, json, type, place);
  // Reached by arrays and objects that do not fit a table type. A Type that can create an instance
  // gets one to fill; a list given a JSON object, for instance, has nothing to create and is
  // refused.
  if (json.is_structured()) {
    if (!type.create) throw Mismatch(base::Format("expected {0}, got an {1}", type.Name(), json.type_name()));
    const std::shared_ptr<Object> object = type.create();
    reader.Fill(*object, json, place);
    return object;
  }

  Value scalar = ReadScalar(json);
  if (scalar.text() && type.kind == Kind::Enum) return ReadKey(*scalar.text(), &type);
  if (scalar.text() && type.kind == Kind::Class && reader.resolve) return reader.resolve(*scalar.text(), type);
  // Peers are not strict about quoting numbers, either way round.
  if (reader.lenient && !scalar.IsNil() && type.kind == Kind::Text) return scalar.text() ? scalar : json.dump();
  // The integer is tried first, so "9007199254740993" stays exact where a double would round it.
  if (reader.lenient && scalar.text() && (type.kind == Kind::Integer || type.kind == Kind::Number)) {
    if (const auto integer = base::ParseNumber<int64_t>(*scalar.text())) return *integer;
    if (const auto number = base::ParseNumber<double>(*scalar.text())) return *number;
  }
  // Null passes for every type as nil; whether nil is acceptable is left to the code that converts
  // the Value.
  if (!scalar.IsNil() && !type.Accepts(scalar)) throw Mismatch(type, scalar);
  return scalar;
}

Json Write(const Value& value, const Type* declared, int depth) {
  // Also what ends the recursion when objects or tables refer back to themselves.
  if (depth > kMaxDepth) throw base::Error("the value is nested too deeply for JSON");
  if (value.boolean()) return *value.boolean();
  if (value.integer()) return *value.integer();
  if (value.fraction()) {
    // A float that was widened keeps its short form: 0.1, not 0.10000000149011612.
    const bool wasFloat = declared == &TypeOf<float>();
    const auto shortened = base::ParseNumber<double>(base::ToText(static_cast<float>(*value.fraction())));
    return wasFloat && shortened ? *shortened : *value.fraction();
  }
  if (value.text()) return *value.text();
  // The scalars are handled above, so a value that is not nil holds an object here. Destroyed
  // objects are written as null.
  if (value.IsNil() || !value.object()->IsAlive()) return nullptr;

  Json json = Json::object();
  if (const auto* collection = value.As<Collection>()) {
    const Type* element = declared ? declared->element : nullptr;
    const auto entries = collection->Entries();
    // A declared element type lets the kind decide, so an empty map stays {}. Otherwise the
    // content decides: keys 1, 2, 3 give length 3 and 3 entries, a list; adding "name" gives 4
    // entries against length 3, an object. An empty undeclared table becomes [].
    const bool isList = declared && element ? declared->kind == Kind::List
                                            : collection->Length() == entries.size() &&
                                                  (entries.empty() || entries.front().first.integer());
    if (isList) {
      json = Json::array();
      for (const Value& item : collection->Items()) json.push_back(Write(item, element, depth + 1));
    } else {
      for (const auto& [key, item] : entries) json[key.ToString()] = Write(item, element, depth + 1);
    }
    return json;
  }
  // Callbacks and events have no JSON form and are left out. Each field's own Type goes down with
  // it, which is how floats and empty maps below are recognized.
  for (const Property* field : Types().Of(*value.object()).Fields()) {
    if (field->type->kind == Kind::Callback || field->type->kind == Kind::Event) continue;
    json[std::string(field->name)] = Write(field->Get(value.object()), field->type, depth + 1);
  }
  return json;
}

}  // namespace

Json ParseJson(std::string_view text) {
  // The parser calls this as it goes, so text that is too deep is stopped while parsing, before
  // the recursive functions see it. Returning true keeps every value.
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw base::Error("the JSON text is nested too deeply");
    return true;
  };
  try {
    return Json::parse(text, limitDepth);
  } catch (const Json::exception& exception) {
    const std::string_view message = exception.what();
    throw base::Error(std::string(message.substr(message.find("] ") + 2)));  // Without the library's error number.
  }
}

std::string JsonText(const Json& json, int indent) {
  // Invalid UTF-8 is written as the replacement character instead of throwing, and other non-ASCII
  // text is not escaped.
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Value JsonReader::Read(const Json& json, const Type& type, const std::string& place) const {
  return At(place, [&] { return ReadValue(*this, json, type, place); });
}

void JsonReader::Fill(Object& object, const Json& members, const std::string& place) const {
  const Type& type = Types().Of(object);
  // A strict reader lets an array fill a record in field order: [1, 2] sets the first two fields.
  const bool byPosition = members.is_array() && type.kind == Kind::Record && !lenient;
  if (!members.is_object() && !byPosition) throw PlacedError(place, "expected the fields of " + type.Name());

  const std::vector<const Property*> fields = byPosition ? type.Fields() : std::vector<const Property*>();
  size_t position = 0;
  for (const auto& member : members.items()) {
    // `fields` is empty unless filling by position, so named members are always looked up. Past
    // the last field an array item is looked up by its index: in [1, 2, 3] for two fields the
    // third asks for "2" and is normally refused as unknown.
    const Property* property = position < fields.size() ? fields[position++] : type.FindProperty(member.key());
    const bool isKnown = property && property->setter && !property->isStatic;
    // A lenient reader skips unknown members and nulls, so those properties keep the value they
    // had.
    if (lenient && (!isKnown || member.value().is_null())) continue;
    if (!isKnown) throw PlacedError(place, base::Format("{0} has no field \"{1}\"", type.Name(), member.key()));
    const std::string memberPlace = base::Format("{0}.{1}", place, property->name);
    // Read places its own errors; the outer call places those thrown by Set. Members set before an
    // error stay set.
    At(memberPlace, [&] { property->Set(&object, Read(member.value(), *property->type, memberPlace)); });
  }
}

// No Type is declared at the top, so an outermost table becomes a list or an object by its
// content.
Json ToJson(const Value& value) { return Write(value, nullptr, 0); }

Value ReadPeerJson(std::string_view text, const Type& type) {
  // No `resolve` is given, so a text never names an object here. Parsing happens before Read, so
  // syntax errors carry no place, while later ones start with the type's name.
  return JsonReader{.lenient = true}.Read(ParseJson(text), type, type.Name());
}

std::string ValueJsonText(const Value& value) { return JsonText(ToJson(value)); }

}  // namespace reflect
