// Begins the description of a manager with its accessor. `Init`, `Startup` and `Dispose` come with the base.
#pragma once

#include "reflect/describe.h"
#include "shell/core/singleton.h"

namespace shell {

template <class T>
reflect::ClassBuilder<T> DescribeManager(reflect::Registry& types, std::string_view name, std::string_view doc) {
  if constexpr (std::derived_from<T, ManagerComponent>) {
    return types.Component<T>(name).Doc(doc).StaticProperty("Instance", &T::Instance);
  } else {
    return types.Class<T, Manager>(name)
        .Doc(doc)
        .StaticProperty("Instance", &T::Instance)
        .StaticProperty("instance", &T::Instance)
        .StaticMethod("Release", &T::Release);
  }
}

}  // namespace shell
