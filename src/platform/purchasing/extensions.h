// Objects that a store module adds to the package for the app's own use, each found by the interface that it was
// bound under. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace platform::purchasing {

// The base of every interface that an extension is bound under.
class StoreExtension {
 public:
  virtual ~StoreExtension() = default;
};

class ExtensionProvider {
 public:
  // Null when no module bound one under `Interface`.
  template <class Interface>
  Interface* GetExtension() const {
    const auto found = _extensions.find(typeid(Interface));
    return found == _extensions.end() ? nullptr : dynamic_cast<Interface*>(found->second.get());
  }

  // A later binding under the same interface takes the place of an earlier one.
  template <class Interface>
  void Bind(std::shared_ptr<Interface> extension) {
    _extensions[typeid(Interface)] = std::move(extension);
  }

 private:
  std::map<std::type_index, std::shared_ptr<StoreExtension>> _extensions;
};

}  // namespace platform::purchasing
