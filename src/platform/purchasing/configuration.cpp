/*
 * Gathers the products to sell, replacing a repeated id in place so that it keeps its first
 * position.
 */
#include "platform/purchasing/configuration.h"

#include <algorithm>

namespace platform::purchasing {

Configuration& Configuration::AddProduct(const std::string& id, ProductType type, const std::string& storeSpecificId) {
  // Without a store id, `id` serves as both: "coins" alone gives "coins" and "coins".
  ProductDefinition definition{id, storeSpecificId.empty() ? id : storeSpecificId, type};
  const auto found = std::ranges::find(_products, id, &ProductDefinition::id);
  if (found == _products.end()) {
    _products.push_back(std::move(definition));
  } else {
    *found = std::move(definition);
  }
  return *this;
}

}  // namespace platform::purchasing
