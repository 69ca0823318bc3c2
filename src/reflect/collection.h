// Lists and maps as values. A list is a collection whose keys are 1 to `Length()`.
#pragma once

#include <utility>
#include <vector>

#include "reflect/value.h"

namespace reflect {

class Collection : public Object {
 public:
  using Entry = std::pair<Value, Value>;

  virtual size_t Length() const = 0;
  virtual std::vector<Entry> Entries() const = 0;

  // Nil for a key that is absent.
  virtual Value Get(const Value& key) const = 0;

  // Nil removes an entry of a map or the last item of a list; the key after a list's last item appends.
  virtual void Set(const Value& key, const Value& value) = 0;

  // The items in order. Throws `Mismatch` when there are keys that a list cannot have.
  std::vector<Value> Items() const;
};

// A collection that holds its own values. A script receives it as a plain table.
class Table final : public Collection {
 public:
  void Append(Value item) { _entries.emplace_back(++_length, std::move(item)); }

  // For a key that is known to be absent.
  void Add(Value key, Value value) { _entries.emplace_back(std::move(key), std::move(value)); }

  size_t Length() const override { return _length; }
  std::vector<Entry> Entries() const override { return _entries; }
  Value Get(const Value& key) const override;
  void Set(const Value& key, const Value& value) override;

 private:
  std::vector<Entry> _entries;
  size_t _length = 0;
};

}  // namespace reflect
