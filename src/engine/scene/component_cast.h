// A `dynamic_cast` of components for the walks that run in every frame. A cast that fails compares type names all
// the way up the class tree, and in an idle frame of the UI such casts took most of the time; this one remembers, for
// the dynamic types met lately, whether the cast can succeed, and casts only those that can. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/component.h"

namespace engine {
namespace detail {

// A table by the address of the dynamic type's `type_info`, one entry a slot: two types that meet in one slot cost a
// real cast now and then, and a type with two `type_info`s takes two entries.
template <class T>
bool CastSucceeds(const Component& component) {
  struct Entry {
    const std::type_info* type = nullptr;
    bool succeeds = false;
  };
  static std::array<Entry, 64> entries;
  const std::type_info* type = &typeid(component);
  Entry& entry = entries[(reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15U) >> 58];
  if (entry.type != type) entry = {type, dynamic_cast<const T*>(&component) != nullptr};
  return entry.succeeds;
}

}  // namespace detail

template <class T, class C>
  requires std::is_base_of_v<Component, std::remove_const_t<C>>
T* ComponentCast(C* component) {
  return component && detail::CastSucceeds<std::remove_const_t<T>>(*component) ? dynamic_cast<T*>(component) : nullptr;
}

}  // namespace engine
