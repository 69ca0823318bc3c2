// The types that are known by name. Descriptions are added at start-up and never change, so all players share them.
// To describe a type, include "reflect/describe.h".
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "reflect/convert.h"

namespace reflect {

template <class T>
class ClassBuilder;

class Registry {
 public:
  // Runs a folder's descriptions, unless they have been run before.
  void Include(void (*describe)(Registry&));

  // A class that derives from `Object`. `name` is its path under `CS`.
  template <class T, class Base = Object>
  ClassBuilder<T> Class(std::string_view name);

  // A class that can be added to a scene object, by a script or a template.
  template <class T, class Base = typename T::ComponentBase>
  ClassBuilder<T> Component(std::string_view name);

  // A component that only the device's messages reach, on an object that native code makes: scripts, templates and
  // the reference cannot name it. `name` is what errors call it.
  template <class T, class Base = typename T::ComponentBase>
  ClassBuilder<T> HiddenComponent(std::string_view name);

  // A plain struct. Scripts get copies, and may give a table of its fields in its place.
  template <class T>
  ClassBuilder<T> Record(std::string_view name);

  // A class of static members only. Naming it again adds to it.
  ClassBuilder<void> Static(std::string_view name);

  // More members for a class that is described elsewhere.
  template <class T>
  ClassBuilder<T> Extend();

  template <class T>
  void Enum(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> members);

  const Type* Find(std::string_view name) const;
  bool IsNamespace(std::string_view name) const;
  const std::map<std::string, Type*, std::less<>>& all() const { return _byName; }

  // The most derived described class of an object. Main thread only.
  const Type& Of(const Object& object) const;

 private:
  Type& Name(Type& type, std::string_view name);
  Type& NameClass(Type& type, std::string_view name, const Type& base, const std::type_info& native,
                  bool listed = true);

  std::set<void (*)(Registry&)> _included;
  std::map<std::string, Type*, std::less<>> _byName;  // Hidden components are not listed.
  std::unordered_map<std::type_index, const Type*> _described;
  mutable std::unordered_map<std::type_index, const Type*> _nearestDescribed;
};

Registry& Types();

// Objects, types, events and byte arrays; every registry starts with these.
void DescribeBasicTypes(Registry& types);

}  // namespace reflect
