// The receipt that the package gives a paid product: the store's own receipt wrapped with the store's name and the
// transaction id.
#pragma once

#include <string>
#include <string_view>

namespace platform::purchasing {

// A JSON object with "Store", "TransactionID" and "Payload", in that order.
std::string PackageReceipt(std::string_view store, std::string_view transactionId, std::string_view payload);

}  // namespace platform::purchasing
