// What scripts cannot write in Lua itself: typed arrays, lists and maps, the types of typed delegates, and delegates
// bound to a described method. The plain types that items may have are named here too. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/scripting/delegate.h"
#include "shell/scripting/typed_collections.h"

namespace shell {

struct LuaHelper {
  using Types = std::optional<std::vector<const reflect::Type*>>;

  static const reflect::Type& Boolean();
  static const reflect::Type& Integer();
  static const reflect::Type& Number();
  static const reflect::Type& String();
  static const reflect::Type& Any();

  static std::shared_ptr<TypedList> CreateArrayInstance(const reflect::Type& elementType, int64_t length);
  static const reflect::Type& MakeGenericListType(const reflect::Type& itemType);
  static std::shared_ptr<TypedList> CreateListInstance(const reflect::Type& itemType);
  static const reflect::Type& MakeGenericDictionaryType(const reflect::Type& keyType, const reflect::Type& valueType);
  static std::shared_ptr<TypedMap> CreateDictionaryInstance(const reflect::Type& keyType,
                                                            const reflect::Type& valueType);

  // An action of up to four types; a callback of up to three.
  static const reflect::Type& MakeGenericActionType(const Types& types);
  static const reflect::Type& MakeGenericCallbackType(const Types& types);

  // Bound to the method of that name, static or not, among those described for `type` (static) or for `target`'s
  // class; with `types`, the overload whose parameters are exactly those.
  static std::shared_ptr<Delegate> CreateActionDelegate(const reflect::Type& type, const std::string& methodName,
                                                        const Types& types);
  static std::shared_ptr<Delegate> CreateActionDelegate(reflect::Object& target, const std::string& methodName,
                                                        const Types& types);
  static std::shared_ptr<Delegate> CreateCallbackDelegate(const reflect::Type& type, const std::string& methodName,
                                                          const Types& types);
  static std::shared_ptr<Delegate> CreateCallbackDelegate(reflect::Object& target, const std::string& methodName,
                                                          const Types& types);
};

}  // namespace shell
