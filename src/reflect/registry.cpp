/*
 * Keeps described types under their names and under their native types, and finds an object's
 * class through the second index. Names must be unique. A class left unlisted is entered only
 * under its native type, so `Find` does not see it while `Of` does.
 */
#include "reflect/registry.h"

#include "reflect/describe.h"

namespace reflect {

void Registry::Include(void (*describe)(Registry&)) {
  if (_included.insert(describe).second) describe(*this);
}

ClassBuilder<void> Registry::Static(std::string_view name) {
  const auto known = _byName.find(name);
  return ClassBuilder<void>(known != _byName.end() ? *known->second : Name(NewType(Kind::Class), name));
}

const Type* Registry::Find(std::string_view name) const {
  const auto found = _byName.find(name);
  return found == _byName.end() ? nullptr : found->second;
}

bool Registry::IsNamespace(std::string_view name) const {
  // With the dot added, "Eng" does not match "Engine.Type". Names are sorted, so checking the
  // first one at or after the prefix is enough.
  const std::string prefix = std::string(name) + ".";
  const auto first = _byName.lower_bound(prefix);
  return first != _byName.end() && first->first.starts_with(prefix);
}

const Type& Registry::Of(const Object& object) const {
  const std::type_index native = typeid(object);
  if (const auto found = _described.find(native); found != _described.end()) return *found->second;

  const Type*& nearest = _nearestDescribed[native];
  if (!nearest) {
    nearest = &TypeOf<Object>();
    for (const auto& [_, type] : _described) {
      // Moves only to a class derived from the best so far.
      if (type->holds(object) && type->IsA(*nearest)) nearest = type;
    }
  }
  return *nearest;
}

Type& Registry::Name(Type& type, std::string_view name) {
  if (!_byName.emplace(name, &type).second) throw base::Error(std::string(name) + " is described twice");
  type.name = name;
  return type;
}

Type& Registry::NameClass(Type& type, std::string_view name, const Type& base, const std::type_info& native,
                          bool listed) {
  // The root class passes itself as base; linking it would make `IsA` loop forever.
  if (&base != &type) type.base = &base;
  _described[native] = &type;
  // The new class may be nearer than a remembered answer.
  _nearestDescribed.clear();
  if (listed) return Name(type, name);
  type.name = name;
  return type;
}

Registry& Types() {
  static Registry registry = [] {
    Registry types;
    types.Include(DescribeBasicTypes);
    return types;
  }();
  return registry;
}

}  // namespace reflect
