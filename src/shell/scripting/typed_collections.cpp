/*
 * Stores script values in typed form, as a vector for `TypedList` and an ordered map for
 * `TypedMap`. A write passes through `AsItemOf`, which converts it to the element or key type
 * before it is kept. Script keys of a list count from 1 and become vector places through
 * `reflect::ListIndex`.
 */
#include "shell/scripting/typed_collections.h"

#include <cmath>

#include "reflect/views.h"
#include "shell/scripting/generic_types.h"

namespace shell {
namespace {

using reflect::Value;

// Ranks the kinds so that `KeyOrder` compares two values only within one kind; 4 covers whatever
// is left, which is ordered by object.
int RankOf(const Value& value) {
  if (value.boolean()) return 0;
  if (value.integer()) return 1;
  if (value.fraction()) return 2;
  if (value.text()) return 3;
  return 4;
}

}  // namespace

TypedList::TypedList(const reflect::Type& type, size_t length, bool isArray) : _type(type), _isArray(isArray) {
  _items.reserve(length);
  for (size_t index = 0; index < length; ++index) _items.push_back(DefaultOf(*type.element));
}

std::vector<reflect::Collection::Entry> TypedList::Entries() const {
  std::vector<Entry> entries;
  for (size_t index = 0; index < _items.size(); ++index) entries.emplace_back(index + 1, _items[index]);
  return entries;
}

Value TypedList::Get(const Value& key) const {
  const std::optional<size_t> index = reflect::ListIndex(key, _items.size());
  return index ? _items[*index] : Value();
}

void TypedList::Set(const Value& key, const Value& value) {
  // A list takes one place past its end: with 3 items, key 4 appends, while an array of 3 refuses
  // it.
  const std::optional<size_t> index = reflect::ListIndex(key, _isArray ? _items.size() : _items.size() + 1);
  if (!index) reflect::ThrowBadIndex(key, _items.size());
  if (_isArray) {
    _items[*index] = value.IsNil() ? DefaultOf(*_type.element) : AsItemOf(*_type.element, value);
  } else if (value.IsNil() && *index + 1 >= _items.size()) {
    // Nil at key 3 of 3 items leaves 2; nil at key 4 changes nothing.
    if (*index < _items.size()) _items.pop_back();
  } else if (*index == _items.size()) {
    _items.push_back(AsItemOf(*_type.element, value));
  } else {
    _items[*index] = AsItemOf(*_type.element, value);
  }
}

bool TypedMap::KeyOrder::operator()(const Value& a, const Value& b) const {
  if (RankOf(a) != RankOf(b)) return RankOf(a) < RankOf(b);
  if (a.boolean()) return *a.boolean() < *b.boolean();
  if (a.integer()) return *a.integer() < *b.integer();
  if (a.fraction()) return *a.fraction() < *b.fraction();
  if (a.text()) return *a.text() < *b.text();
  return a.object() < b.object();
}

std::vector<reflect::Collection::Entry> TypedMap::Entries() const { return {_entries.begin(), _entries.end()}; }

Value TypedMap::Get(const Value& key) const {
  if (key.IsNil() || !_type.key->Accepts(key)) return {};
  // Converted as in `Set`, so that both look under the same form of the key.
  const auto found = _entries.find(AsItemOf(*_type.key, key));
  return found == _entries.end() ? Value() : found->second;
}

void TypedMap::Set(const Value& key, const Value& value) {
  if (key.IsNil()) throw reflect::Mismatch("a key cannot be nil");
  const Value typedKey = AsItemOf(*_type.key, key);
  // NaN is neither less nor greater than another fraction, so the map would take it as equal to
  // all of them.
  if (typedKey.fraction() && std::isnan(*typedKey.fraction())) throw reflect::Mismatch("a key cannot be NaN");
  if (value.IsNil()) {
    _entries.erase(typedKey);
  } else {
    _entries[typedKey] = AsItemOf(*_type.element, value);
  }
}

}  // namespace shell
