#include "platform/purchasing/purchasing_module.h"

#include "base/scoped_value.h"

namespace platform::purchasing {

void PurchasingModule::ConfigureInto(ModuleBindings& bindings) {
  const base::ScopedValue scope(_bindings, &bindings);
  Configure();
}

void PurchasingModule::RegisterStore(std::string name, std::shared_ptr<Store> store) {
  Bindings().stores.push_back({std::move(name), std::move(store)});
}

ModuleBindings& PurchasingModule::Bindings() const {
  if (!_bindings) throw base::Error("a store module registers only while it is configured");
  return *_bindings;
}

}  // namespace platform::purchasing
