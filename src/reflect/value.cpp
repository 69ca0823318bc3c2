/*
 * Turns a `Value` into text for placeholders and names its kind for errors. The plain kinds are
 * ruled out first, so what remains is an object, whose class the registry supplies.
 */
#include "reflect/value.h"

#include <vector>

#include "base/format.h"
#include "reflect/collection.h"
#include "reflect/registry.h"

namespace reflect {

std::string Value::ToString() const {
  if (boolean()) return base::ToText(*boolean());
  if (integer()) return base::ToText(*integer());
  if (fraction()) return base::ToText(*fraction());
  if (text()) return *text();
  if (IsNil()) return {};
  const auto toString = Types().Of(*object()).FindMethods("ToString");
  // A destroyed object is not called; it shows as "destroyed object".
  return object()->IsAlive() && !toString.empty() ? Invoke(toString, object(), {}).ToString() : KindName();
}

std::string Value::KindName() const {
  if (IsNil()) return "nil";
  if (boolean()) return "boolean";
  if (integer() || fraction()) return "number";
  if (text()) return "string";
  // Tested before the casts below, so a destroyed table is not called a table.
  if (!object()->IsAlive()) return "destroyed object";
  if (As<Collection>()) return "table";
  if (As<Function>()) return "function";
  return Types().Of(*object()).Name();
}

std::string FormatValues(std::string_view pattern, Values arguments) {
  std::vector<std::string> texts;
  texts.reserve(arguments.size());  // The format arguments point into it.
  std::vector<base::FormatArgument> formatted;
  for (const Value& value : arguments) {
    // Numbers are handed over as numbers, which leaves their rendering to the formatter; other
    // kinds become text first.
    if (value.integer()) {
      formatted.emplace_back(*value.integer());
    } else if (value.fraction()) {
      formatted.emplace_back(*value.fraction());
    } else {
      formatted.emplace_back(texts.emplace_back(value.ToString()));
    }
  }
  return base::FormatList(pattern, formatted);
}

}  // namespace reflect
