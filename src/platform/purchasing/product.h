// What the purchasing package knows of a product: its definition in the app, what the store says of it and, once it
// has been paid for, the receipt of that payment. Main thread only.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace platform::purchasing {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;               // The app's name for it.
  std::string storeSpecificId;  // The store's; the same as `id` unless the app says otherwise.
  ProductType type = ProductType::Consumable;
};

// The product as the store presents it to the player.
struct ProductMetadata {
  std::string localizedPriceString;
  std::string localizedTitle;
  std::string localizedDescription;
  std::string isoCurrencyCode;
  double localizedPrice = 0;  // In currency units.
};

// One product of a store's answer.
struct ProductDescription {
  std::string storeSpecificId;
  ProductMetadata metadata;
};

struct Product {
  ProductDefinition definition;
  std::optional<ProductMetadata> metadata;  // Once the store has described it.
  bool availableToPurchase = false;
  // Of the latest payment: a JSON object with "Store", "TransactionID" and "Payload", the store's own receipt text.
  std::optional<std::string> receipt;
  std::string transactionID;
};

// The products of the configuration. Their addresses stay put.
class ProductCollection {
 public:
  Product& Add(ProductDefinition definition);

  // Null when there is none.
  Product* WithID(std::string_view id);
  Product* WithStoreSpecificID(std::string_view storeSpecificId);

  const std::deque<Product>& all() const { return _products; }

 private:
  std::deque<Product> _products;
};

}  // namespace platform::purchasing
