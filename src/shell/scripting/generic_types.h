// Types that scripts put together while they run: a list or a map of given types, and the two families of delegate
// types, the actions and the messenger's callbacks. The same parts give the same type for as long as the player runs.
// Main thread only.
#pragma once

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "reflect/type.h"

namespace shell {

enum class DelegateFamily { Action, Callback };

class GenericTypes {
 public:
  static const reflect::Type& List(const reflect::Type& item);
  static const reflect::Type& Map(const reflect::Type& key, const reflect::Type& value);
  // "Action<integer, string>", "Callback".
  static const reflect::Type& Delegate(DelegateFamily family, std::span<const reflect::Type* const> parameters);

  // Whether a delegate type was made here, and of which family.
  static std::optional<DelegateFamily> FamilyOf(const reflect::Type& type);

  // Two types that a script cannot tell apart: the same, or numbers, texts and so on alike, or lists and maps of such.
  static bool Same(const reflect::Type& a, const reflect::Type& b);

 private:
  std::map<const reflect::Type*, const reflect::Type*> _lists;
  std::map<std::pair<const reflect::Type*, const reflect::Type*>, const reflect::Type*> _maps;
  std::map<std::pair<DelegateFamily, std::vector<const reflect::Type*>>, const reflect::Type*> _delegates;
  std::map<const reflect::Type*, DelegateFamily> _families;
};

// A value as an item of this type holds it: whole numbers as integers, numbers as fractions. Nil passes where an
// object or a text is expected. Throws `reflect::Mismatch` for what the type does not accept.
reflect::Value AsItemOf(const reflect::Type& type, const reflect::Value& value);

// What a new array holds: 0, false, a blank record, or nil.
reflect::Value DefaultOf(const reflect::Type& type);

}  // namespace shell
