// The app's side of the package: the controller through which it buys and confirms, and the listener that hears how
// starting, paying and failing went. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/purchasing/extensions.h"
#include "platform/purchasing/failure_reasons.h"
#include "platform/purchasing/product.h"

namespace platform::purchasing {

class StoreController {
 public:
  virtual ~StoreController() = default;

  virtual ProductCollection& products() = 0;
  // The outcome reaches the listener, later or at once.
  virtual void InitiatePurchase(Product& product, const std::string& developerPayload) = 0;
  // Lets the store consume the open payment of `product`, with the transaction id that the store reported.
  virtual void ConfirmPendingPurchase(Product& product) = 0;
};

struct PurchaseEvent {
  Product& purchasedProduct;
};

// Pending keeps the payment open until the app confirms it; Complete lets the store consume it at once.
enum class PurchaseProcessingResult { Complete, Pending };

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized(std::shared_ptr<StoreController> controller,
                             std::shared_ptr<ExtensionProvider> extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  // An exception leaves the payment open.
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& event) = 0;
  // `product` is null when the failure names none that the package knows.
  virtual void OnPurchaseFailed(Product* product, PurchaseFailureReason reason) = 0;
};

// A listener that hears the store's message with a failure; the package then calls this `OnPurchaseFailed` only.
class DetailedStoreListener : public StoreListener {
 public:
  using StoreListener::OnPurchaseFailed;
  virtual void OnPurchaseFailed(Product* product, const PurchaseFailureDescription& description) = 0;
};

}  // namespace platform::purchasing
