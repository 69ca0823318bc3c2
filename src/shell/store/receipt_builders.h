// The receipts that the purchaser hands Lua, one builder per store, each from the package's receipt (its members
// "Payload" and "TransactionID"). On Android only the Aptoide builder is used, on Apple's systems and in the editor the
// Apple one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "reflect/json.h"

namespace shell {

// What the purchaser then does: call the pay callback with these and, when there is one, send this text as the
// record of a processed payment.
struct ReceiptOutcome {
  int32_t code = 0;
  std::string sku;
  std::string text;
  std::optional<std::string> telemetry;
};

// The Aptoide receipt goes out under the last paid product's id.
ReceiptOutcome AptoideReceipt(const std::string& lastPurchaseSku, const std::string& id, const reflect::Json& receipt);
ReceiptOutcome AppleReceipt(const std::string& id, const reflect::Json& receipt);
ReceiptOutcome GooglePlayReceipt(const std::string& id, const reflect::Json& receipt);
ReceiptOutcome AmazonReceipt(const std::string& id, const reflect::Json& receipt);
ReceiptOutcome SamsungReceipt(const std::string& id, const reflect::Json& receipt);

}  // namespace shell
