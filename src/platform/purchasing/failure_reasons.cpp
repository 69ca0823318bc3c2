/*
 * Turns failure reasons into text by using the enum's value as an index into a table, so each
 * table must list its names in the order of its enum.
 */
#include "platform/purchasing/failure_reasons.h"

#include <array>

namespace platform::purchasing {

std::string_view NameOf(PurchaseFailureReason reason) {
  static constexpr std::array<std::string_view, 8> kNames = {
      "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
      "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
  const auto index = static_cast<size_t>(reason);
  // The eight names cover 0 to 7; a value of 8, cast from a number, gives "Unknown" instead of
  // reading past the end.
  return index < kNames.size() ? kNames[index] : "Unknown";
}

std::string_view NameOf(InitializationFailureReason reason) {
  static constexpr std::array<std::string_view, 3> kNames = {"PurchasingUnavailable", "NoProductsAvailable",
                                                             "AppNotKnown"};
  const auto index = static_cast<size_t>(reason);
  return index < kNames.size() ? kNames[index] : "PurchasingUnavailable";
}

}  // namespace platform::purchasing
