/*
 * Builds one Markdown document from the type registry. `Reference` writes the fixed introduction
 * and then has `WriteType` emit a heading, a kind and the member sections for each type. A section
 * is a list of finished lines: `Sorted` picks and orders the members, `PropertyLine` or
 * `MethodLine` renders them, and `Section` leaves out empty lists. Nothing here fills the
 * registry, so types have to be described before the call or they are absent from the text.
 */
#include "reference.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <sstream>

#include "base/text.h"
#include "reflect/type.h"

namespace lua_api {
namespace {

using reflect::Kind;
using reflect::Method;
using reflect::Parameter;
using reflect::Property;
using reflect::Type;

std::string Code(std::string_view text) { return "`" + std::string(text) + "`"; }

// GitHub's anchor for a heading that is a type's name.
std::string Anchor(std::string_view name) {
  // "Engine.Vector2" becomes "enginevector2", since dots vanish from the anchor. The cast is
  // needed because `tolower` is undefined for most negative values.
  std::string anchor;
  for (const char c : name) {
    if (c != '.') anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return anchor;
}

std::string Shown(const reflect::Value& value) {
  if (value.IsNil()) return "nil";
  if (const bool* boolean = value.boolean()) return *boolean ? "true" : "false";
  // Quoted, so that the default text "1" cannot be taken for the number 1.
  if (const std::string* text = value.text()) return "\"" + *text + "\"";
  return value.ToString();
}

std::string WithDoc(std::string line, std::string_view doc) {
  return doc.empty() ? line : line + ": " + std::string(doc);
}

// "(name: type, other?: type = 1)", with the out parameters left for the results. The names may or may not include
// those of the out parameters.
std::string ParameterList(const Method& method) {
  std::vector<std::string> names;
  for (const std::string& name : base::Split(method.parameterNames, ',')) names.emplace_back(base::Trim(name));
  // An empty list of names may split into one empty name, which has to go, or the first parameter
  // would show a blank in place of "arg1".
  if (names.size() == 1 && names[0].empty()) names.clear();
  // As many names as parameters means that out parameters are named too. Without out parameters
  // the two readings agree.
  const bool namesOutParameters = names.size() == method.parameters.size();

  std::vector<std::pair<const Parameter*, std::string>> taken;
  for (size_t index = 0; index < method.parameters.size(); ++index) {
    const Parameter& parameter = method.parameters[index];
    if (parameter.mode == Parameter::Mode::Out) continue;
    // For (a, out b, c), the names "a, b, c" are read by index and c takes place 2; the names "a,
    // c" are read by the count of parameters taken so far, and c takes place 1.
    const size_t place = namesOutParameters ? index : taken.size();
    taken.emplace_back(&parameter, place < names.size() ? names[place] : "arg" + std::to_string(taken.size() + 1));
  }
  std::vector<std::string> shown;
  for (size_t index = 0; index < taken.size(); ++index) {
    const auto& [parameter, name] = taken[index];
    if (parameter->mode == Parameter::Mode::Rest) {
      shown.emplace_back("...");
      continue;
    }
    // Defaults belong to the last parameters taken: with three taken and one default, index 2 is 1
    // from the end and gets defaults[0], while index 1 is 2 from the end and gets none.
    const size_t fromEnd = taken.size() - index;
    const reflect::Value* fallback =
        fromEnd <= method.defaults.size() ? &method.defaults[method.defaults.size() - fromEnd] : nullptr;
    std::string item = name;
    // A default already shows that the argument may be left out, so the question mark is for
    // nullable parameters without one.
    if (parameter->mode == Parameter::Mode::Nullable && !fallback) item += "?";
    item += ": " + parameter->type->Name();
    if (fallback) item += " = " + Shown(*fallback);
    shown.push_back(std::move(item));
  }
  return "(" + base::Join(shown, ", ") + ")";
}

std::string Results(const Method& method) {
  std::vector<std::string> results;
  if (method.result.type) {
    results.push_back(method.result.type->Name() + (method.result.mode == Parameter::Mode::Nullable ? "?" : ""));
  }
  for (const Parameter& parameter : method.parameters) {
    if (parameter.mode == Parameter::Mode::Out) results.push_back(parameter.type->Name());
  }
  // A method with neither a result nor out parameters yields an empty text, so its line has no
  // arrow.
  return results.empty() ? "" : " → " + base::Join(results, ", ");
}

// "Engine.Vector2 + Engine.Vector2" for a metamethod that Lua reaches through an operator.
std::optional<std::string> OperatorForm(const Method& method) {
  static const std::map<std::string_view, std::string_view> kSymbols = {
      {"__add", "+"}, {"__sub", "-"},     {"__mul", "*"}, {"__div", "/"}, {"__mod", "%"}, {"__idiv", "//"},
      {"__pow", "^"}, {"__concat", ".."}, {"__eq", "=="}, {"__lt", "<"},  {"__le", "<="}};
  const auto symbol = kSymbols.find(method.name);
  // A name outside the table, such as __unm or __call, or a parameter count other than two falls
  // back to the later forms in `MethodLine`.
  if (symbol == kSymbols.end() || method.parameters.size() != 2) return std::nullopt;
  return method.parameters[0].type->Name() + " " + std::string(symbol->second) + " " +
         method.parameters[1].type->Name();
}

std::string MethodLine(const Method& method, std::string_view prefix) {
  if (const std::optional<std::string> form = OperatorForm(method)) {
    return WithDoc("- " + Code(*form) + Results(method), method.doc);
  }
  // Indexers are shown by their syntax, ahead of the general form, which would print "[]" as a
  // method name.
  if (method.name == "[]") return WithDoc("- " + Code("[index]") + Results(method), method.doc);
  if (method.name == "[]=") return WithDoc("- " + Code("[index] = value"), method.doc);
  return WithDoc("- " + Code(std::string(prefix) + std::string(method.name) + ParameterList(method)) + Results(method),
                 method.doc);
}

std::string PropertyLine(const Property& property) {
  std::string line = "- " + Code(property.name);
  // A constant shows its value in place of its type, and is not marked read-only.
  if (property.constant) {
    line += " = " + Code(Shown(*property.constant));
  } else {
    line += ": " + property.type->Name();
    if (!property.setter) line += ", read-only";
  }
  return WithDoc(line, property.doc);
}

// Sorted by name; overloads keep the order in which they are tried.
template <class Member, class Keep>
std::vector<const Member*> Sorted(const std::deque<Member>& members, Keep keep) {
  // Pointers into the type's own members, so the result is good only while those members stay in
  // place.
  std::vector<const Member*> kept;
  for (const Member& member : members) {
    if (keep(member)) kept.push_back(&member);
  }
  std::ranges::stable_sort(kept, {}, [](const Member* member) { return member->name; });
  return kept;
}

template <class Keep>
std::vector<std::string> PropertyLines(const Type& type, Keep keep) {
  std::vector<std::string> lines;
  for (const Property* property : Sorted(type.properties, keep)) lines.push_back(PropertyLine(*property));
  return lines;
}

template <class Keep>
std::vector<std::string> MethodLines(const Type& type, std::string_view prefix, Keep keep) {
  std::vector<std::string> lines;
  for (const Method* method : Sorted(type.methods, keep)) lines.push_back(MethodLine(*method, prefix));
  return lines;
}

void Section(std::ostream& out, std::string_view title, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  out << "\n" << title << "\n\n";
  for (const std::string& line : lines) out << line << "\n";
}

bool IsOperator(const Method& method) { return method.name.starts_with("__"); }

std::string_view KindOf(const Type& type) {
  switch (type.kind) {
    case Kind::Enum: return "Enumeration";
    case Kind::Record: return "Record, copied as it passes";
    default: return type.holds ? "Class" : "Static members";
  }
}

void WriteType(std::ostream& out, const Type& type) {
  out << "\n## " << type.name << "\n\n" << KindOf(type);
  // A base without a name has no text to link with, so it is left out.
  if (type.base && type.kind == Kind::Class && !type.base->name.empty()) {
    out << ", from [" << type.base->name << "](#" << Anchor(type.base->name) << ")";
  }
  out << ".\n";
  if (!type.doc.empty()) out << "\n" << type.doc << "\n";

  if (type.kind == Kind::Enum) {
    // A copy, since the type is constant. The stable sort keeps enumerators of equal value in
    // their listed order.
    std::vector<Type::Enumerator> enumerators = type.enumerators;
    std::ranges::stable_sort(enumerators, {}, &Type::Enumerator::value);
    std::vector<std::string> lines;
    lines.reserve(enumerators.size());
    for (const auto& [name, value] : enumerators) lines.push_back("- " + Code(name) + " = " + std::to_string(value));
    return Section(out, "Values:", lines);
  }

  std::vector<std::string> lines;
  lines.reserve(type.constructors.size());
  for (const Method& constructor : type.constructors) {
    lines.push_back(WithDoc("- " + Code(type.name + ParameterList(constructor)), constructor.doc));
  }
  Section(out, "Constructors:", lines);

  Section(out, "Fields:", PropertyLines(type, [](const Property& p) { return p.isField; }));
  Section(out, "Properties:", PropertyLines(type, [](const Property& p) { return !p.isField && !p.isStatic; }));
  // `IsOperator` goes by the name alone, so a method lands in exactly one of Methods, Static and
  // Operators, and a static metamethod is listed under Operators.
  Section(out, "Methods:", MethodLines(type, ":", [](const Method& m) { return !m.isStatic && !IsOperator(m); }));
  // Static properties come first, then static methods, each group sorted on its own.
  std::vector<std::string> statics = PropertyLines(type, [](const Property& p) { return p.isStatic; });
  for (std::string& line : MethodLines(type, ".", [](const Method& m) { return m.isStatic && !IsOperator(m); })) {
    statics.push_back(std::move(line));
  }
  Section(out, "Static:", statics);
  Section(out, "Operators:", MethodLines(type, "", IsOperator));
}

}  // namespace

std::string Reference(const reflect::Registry& types) {
  std::ostringstream out;
  out << "# Lua API\n\n"
         "Every class that scripts reach through `CS`, written from the type registry by `scripts/lua-api`; do not\n"
         "edit it by hand. `CS.<Name>` is the class; calling it runs a constructor. Instance methods take `:`, fields\n"
         "and properties `.`; static members take `.`. A `?` marks a parameter that may be nil, and `→` gives the\n"
         "results: the returned value, then the out parameters. An enumeration's members are integers, and\n"
         "`typeof(CS.<Name>)` answers the class's `Engine.Type`.\n";
  for (const auto& [name, type] : types.all()) WriteType(out, *type);
  return out.str();
}

}  // namespace lua_api
