// A list and a map whose items are of types that a script chose, for native members that want them typed. A script
// reads and writes them like tables, from 1; every item written is checked against the item type. An array is a list
// of fixed length. Main thread only.
#pragma once

#include <map>
#include <vector>

#include "reflect/collection.h"
#include "reflect/type.h"

namespace shell {

class TypedList final : public reflect::Collection {
 public:
  // `length` items of the type's default; an array keeps its length.
  TypedList(const reflect::Type& type, size_t length, bool isArray);

  const reflect::Type& type() const { return _type; }
  bool isArray() const { return _isArray; }

  size_t Length() const override { return _items.size(); }
  std::vector<Entry> Entries() const override;
  reflect::Value Get(const reflect::Value& key) const override;
  // Nil removes the last item of a list, and puts the default into an array.
  void Set(const reflect::Value& key, const reflect::Value& value) override;

 private:
  const reflect::Type& _type;
  bool _isArray;
  std::vector<reflect::Value> _items;
};

class TypedMap final : public reflect::Collection {
 public:
  explicit TypedMap(const reflect::Type& type) : _type(type) {}

  const reflect::Type& type() const { return _type; }

  size_t Length() const override { return _entries.size(); }
  std::vector<Entry> Entries() const override;
  // Nil for a key that is absent or not of the key type.
  reflect::Value Get(const reflect::Value& key) const override;
  void Set(const reflect::Value& key, const reflect::Value& value) override;

 private:
  // Keys of one type, ordered within their kind.
  struct KeyOrder {
    bool operator()(const reflect::Value& a, const reflect::Value& b) const;
  };

  const reflect::Type& _type;
  std::map<reflect::Value, reflect::Value, KeyOrder> _entries;
};

}  // namespace shell
