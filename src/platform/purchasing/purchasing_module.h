// The base of a store module: when the package starts, it has each module of the configuration register its stores
// and bind its extensions. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/error.h"
#include "platform/purchasing/extensions.h"
#include "platform/purchasing/store.h"

namespace platform::purchasing {

// What the modules of one start of the package have registered and bound.
struct ModuleBindings {
  struct NamedStore {
    std::string name;
    std::shared_ptr<Store> store;
  };

  std::vector<NamedStore> stores;  // In the order of registration.
  std::shared_ptr<ExtensionProvider> extensions = std::make_shared<ExtensionProvider>();
};

class PurchasingModule {
 public:
  virtual ~PurchasingModule() = default;

  // Runs `Configure` with `bindings` as the place of what it registers.
  void ConfigureInto(ModuleBindings& bindings);

 protected:
  virtual void Configure() = 0;

  // Only from `Configure`.
  void RegisterStore(std::string name, std::shared_ptr<Store> store);

  template <class Interface>
  void BindExtension(std::shared_ptr<Interface> extension) {
    static_assert(std::derived_from<Interface, StoreExtension>);
    Bindings().extensions->Bind<Interface>(std::move(extension));
  }

 private:
  ModuleBindings& Bindings() const;

  ModuleBindings* _bindings = nullptr;
};

}  // namespace platform::purchasing
