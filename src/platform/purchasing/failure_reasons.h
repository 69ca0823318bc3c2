// Why a purchase or the start of purchasing failed, with the names that texts give them.
#pragma once

#include <string>
#include <string_view>

namespace platform::purchasing {

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

struct PurchaseFailureDescription {
  std::string productId;  // The store's id; empty when the store did not say.
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

std::string_view NameOf(PurchaseFailureReason reason);
std::string_view NameOf(InitializationFailureReason reason);

}  // namespace platform::purchasing
