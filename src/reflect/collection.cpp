#include "reflect/collection.h"

#include <algorithm>
#include <utility>

#include "reflect/type.h"

namespace reflect {

std::vector<Value> Collection::Items() const {
  std::vector<Entry> entries = Entries();
  std::vector<Value> items(entries.size());
  for (auto& [key, value] : entries) {
    const int64_t* position = key.integer();
    if (!position || *position < 1 || std::cmp_greater(*position, items.size())) {
      throw Mismatch("expected a list, got a table with the key \"" + key.ToString() + "\"");
    }
    items[*position - 1] = std::move(value);
  }
  return items;
}

Value Table::Get(const Value& key) const {
  const auto found = std::ranges::find(_entries, key, &Entry::first);
  return found == _entries.end() ? Value() : found->second;
}

void Table::Set(const Value& key, const Value& value) {
  std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; });
  if (value.IsNil()) {
    if (_length > 0 && key == Value(_length)) --_length;
  } else if (key == Value(_length + 1)) {
    Append(value);
  } else {
    Add(key, value);
  }
}

}  // namespace reflect
