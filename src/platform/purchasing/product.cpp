/*
 * Holds the products in a deque and searches it linearly by either id; where two products share a
 * store id, the first one added is found.
 */
#include "platform/purchasing/product.h"

#include <algorithm>

namespace platform::purchasing {

Product& ProductCollection::Add(ProductDefinition definition) {
  if (Product* existing = WithID(definition.id)) {
    // Only the definition changes; metadata, availability and receipt stay as they were.
    existing->definition = std::move(definition);
    return *existing;
  }
  // Growing a deque at its end leaves references to its elements valid, so earlier `Product`
  // pointers survive.
  return _products.emplace_back(Product{.definition = std::move(definition)});
}

Product* ProductCollection::WithID(std::string_view id) {
  const auto found = std::ranges::find(_products, id, [](const Product& product) { return product.definition.id; });
  return found == _products.end() ? nullptr : &*found;
}

Product* ProductCollection::WithStoreSpecificID(std::string_view storeSpecificId) {
  const auto found = std::ranges::find(_products, storeSpecificId,
                                       [](const Product& product) { return product.definition.storeSpecificId; });
  return found == _products.end() ? nullptr : &*found;
}

}  // namespace platform::purchasing
