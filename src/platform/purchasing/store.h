// The two sides of a store module's store: what the package asks of the store, and the callback through which the
// store answers, in the same frame or a later one. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/purchasing/failure_reasons.h"
#include "platform/purchasing/product.h"

namespace platform::purchasing {

class StoreCallback {
 public:
  virtual ~StoreCallback() = default;

  virtual void OnSetupFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual void OnProductsRetrieved(const std::vector<ProductDescription>& products) = 0;
  // `receipt` is the store's own text; `transactionId` is what finishing the transaction will be given.
  virtual void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                                   const std::string& transactionId) = 0;
  virtual void OnPurchaseFailed(const PurchaseFailureDescription& description) = 0;
  // The store consumed the payment of `transactionId` without being asked to finish it, so it is no longer open.
  virtual void OnTransactionFinished(const std::string& transactionId) = 0;

  // How the store's log lines name it.
  virtual std::string ToString() const = 0;
};

class Store {
 public:
  virtual ~Store() = default;

  virtual void Initialize(std::shared_ptr<StoreCallback> callback) = 0;
  virtual void RetrieveProducts(const std::vector<ProductDefinition>& products) = 0;
  virtual void Purchase(const ProductDefinition& product, const std::string& developerPayload) = 0;
  // The payment of `transactionId` has been credited: the store may consume it.
  virtual void FinishTransaction(const ProductDefinition& product, const std::string& transactionId) = 0;
};

}  // namespace platform::purchasing
