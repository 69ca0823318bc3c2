// What the app starts the package with: its store modules and the products that it sells. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/purchasing/product.h"
#include "platform/purchasing/purchasing_module.h"

namespace platform::purchasing {

class Configuration {
 public:
  explicit Configuration(std::vector<std::shared_ptr<PurchasingModule>> modules) : _modules(std::move(modules)) {}

  // A second definition of the same id takes the place of the first.
  Configuration& AddProduct(const std::string& id, ProductType type, const std::string& storeSpecificId = {});

  const std::vector<ProductDefinition>& products() const { return _products; }
  const std::vector<std::shared_ptr<PurchasingModule>>& modules() const { return _modules; }

 private:
  std::vector<std::shared_ptr<PurchasingModule>> _modules;
  std::vector<ProductDefinition> _products;
};

}  // namespace platform::purchasing
