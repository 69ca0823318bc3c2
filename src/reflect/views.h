// Lists, maps and events reached where they lie in their owner, so that a script's change is a change to the owner.
#pragma once

#include <functional>

#include "reflect/convert.h"

namespace reflect {

// Finds the viewed thing anew for each use, and throws when its owner is gone.
template <class T>
using Place = std::function<T&()>;

// An event as scripts see it.
class EventView : public Object {
 public:
  virtual void Add(const Value& listener) = 0;
  virtual void Remove(const Value& listener) = 0;
};

template <class T>
concept EventType = requires { typename T::Listener; };
// Items of these types are reached in place through a view of their own; other items are converted
// to a value.
template <class T>
concept ViewedType = ListType<T> || MapType<T> || EventType<T>;

// Declared ahead of the views because they call it for nested items, while its definition needs
// them complete.
template <ViewedType T>
Value ViewOf(Place<T> place);

// The index, from 0, for a key from 1 to `limit`.
std::optional<size_t> ListIndex(const Value& key, size_t limit);
[[noreturn]] void ThrowBadIndex(const Value& key, size_t length);

// Holds no reference to the list, only the way to find it, so each use goes through `_list()` and
// sees the owner's current state.
template <ListType List>
class ListView final : public Collection {
 public:
  explicit ListView(Place<List> list) : _list(std::move(list)) {}

  size_t Length() const override { return _list().size(); }

  std::vector<Entry> Entries() const override {
    std::vector<Entry> entries;
    for (size_t key = 1; key <= Length(); ++key) entries.emplace_back(key, Get(key));
    return entries;
  }

  Value Get(const Value& key) const override {
    const std::optional<size_t> index = ListIndex(key, Length());
    // Reading outside the list gives nil, whereas `Set` throws.
    if (!index) return {};
    if constexpr (ViewedType<Item>) {
      // Keeps the position rather than the item's address, which growth of the list could
      // invalidate. The view therefore follows the position, and `at` throws if the list has
      // become too short.
      return ViewOf<Item>([list = _list, index]() -> Item& { return list().at(*index); });
    } else {
      // Names `Item` because `operator[]` may return a proxy, as `std::vector<bool>` does.
      return Convert<Item>::To(_list()[*index]);
    }
  }

  void Set(const Value& key, const Value& value) override {
    List& list = _list();
    // One place past the end is allowed, for appending: with 3 items, key 4 appends and key 5
    // throws.
    const std::optional<size_t> index = ListIndex(key, list.size() + 1);
    if (!index) ThrowBadIndex(key, list.size());
    // Nil at the last place removes that item, and just past the end it does nothing. Earlier
    // places go on to `FromValue`, so no gap is made by shifting items.
    if (value.IsNil() && *index + 1 >= list.size()) {
      if (*index < list.size()) list.pop_back();
    } else if (*index == list.size()) {
      list.push_back(FromValue<Item>(value));
    } else {
      list[*index] = FromValue<Item>(value);
    }
  }

 private:
  using Item = typename List::value_type;
  Place<List> _list;
};

template <MapType Map>
class MapView final : public Collection {
 public:
  explicit MapView(Place<Map> map) : _map(std::move(map)) {}

  size_t Length() const override { return _map().size(); }

  std::vector<Entry> Entries() const override {
    std::vector<Entry> entries;
    for (const auto& entry : _map()) entries.emplace_back(ToValue(entry.first), ItemAt(entry.first));
    return entries;
  }

  Value Get(const Value& key) const override {
    // A key of the wrong kind is simply not found.
    if (!TypeOf<Key>().Accepts(key)) return {};
    const Key nativeKey = FromValue<Key>(key);
    // Looks before reading, since `[]` would add an entry for a missing key.
    return _map().count(nativeKey) > 0 ? ItemAt(nativeKey) : Value();
  }

  void Set(const Value& key, const Value& value) override {
    const Key nativeKey = FromValue<Key>(key);
    if (value.IsNil()) {
      _map().erase(nativeKey);
    } else {
      // Converted before `[]` creates the entry, so a value that does not fit leaves the map as it
      // was.
      Item item = FromValue<Item>(value);
      _map()[nativeKey] = std::move(item);
    }
  }

 private:
  using Key = typename Map::key_type;
  using Item = typename Map::mapped_type;

  Value ItemAt(const Key& key) const {
    if constexpr (ViewedType<Item>) {
      // Captures a copy of the key. Once the entry is erased `at` throws, and if the key is set
      // again the view reaches the new item.
      return ViewOf<Item>([map = _map, key]() -> Item& { return map().at(key); });
    } else {
      return ToValue(_map().at(key));
    }
  }

  Place<Map> _map;
};

template <EventType Event>
class TypedEventView final : public EventView {
 public:
  explicit TypedEventView(Place<Event> event) : _event(std::move(event)) {}

  void Add(const Value& listener) override { _event().Add(FromValue<typename Event::Listener>(listener)); }
  // Converts the value afresh instead of looking up what `Add` made, so a match rests on how the
  // event compares listeners.
  void Remove(const Value& listener) override { _event().Remove(FromValue<typename Event::Listener>(listener)); }

 private:
  Place<Event> _event;
};

template <ViewedType T>
Value ViewOf(Place<T> place) {
  if constexpr (ListType<T>) {
    return std::shared_ptr<Object>(std::make_shared<ListView<T>>(std::move(place)));
  } else if constexpr (MapType<T>) {
    return std::shared_ptr<Object>(std::make_shared<MapView<T>>(std::move(place)));
  } else {
    return std::shared_ptr<Object>(std::make_shared<TypedEventView<T>>(std::move(place)));
  }
}

}  // namespace reflect
