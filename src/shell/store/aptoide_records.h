// The JSON records of the Aptoide billing adapter's messages. Keys are the field names; a member that a message lacks
// keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

// One purchase. Written as JSON, members in this order, it is the store's receipt text.
struct Purchase {
  std::string developerPayload;
  bool isAutoRenewing = false;
  std::string itemType;
  std::string orderId;
  std::string originalJson;
  std::string packageName;
  int32_t purchaseState = 0;  // 0: purchased.
  int64_t purchaseTime = 0;
  std::string sku;
  std::string token;  // Also the transaction id.
};

// Prices in micro-units: millionths of the currency unit, read in 64 bits so that large currencies fit.
struct AptoProduct {
  std::string appPrice;
  int64_t appcPriceAmountMicros = 0;
  std::string appcPriceCurrencyCode;
  std::string description;
  std::string fiatPrice;
  int64_t fiatPriceAmountMicros = 0;
  std::string fiatPriceCurrencyCode;
  std::string itemType;
  std::string price;
  int64_t priceAmountMicros = 0;
  std::string priceCurrencyCode;
  std::string sku;
  std::string title;
  std::string type;
};

// One message from the Android side.
struct PurchaseData {
  std::string msg;
  bool succeed = false;
  int32_t responseCode = 0;
  std::string purchaseToken;
  std::vector<Purchase> purchases;
  std::vector<AptoProduct> products;
};

}  // namespace shell
