// One start of the purchasing package: the controller that the app buys through, and what the store's callback
// reports to. Main thread only.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/purchasing/pending_transactions.h"
#include "platform/purchasing/purchasing_module.h"
#include "platform/purchasing/store_listener.h"

namespace platform::purchasing {

class PurchasingManager final : public StoreController, public std::enable_shared_from_this<PurchasingManager> {
 public:
  PurchasingManager(std::weak_ptr<StoreListener> listener, ModuleBindings bindings,
                    const std::vector<ProductDefinition>& products);

  // Connects the store and asks it for the products.
  void Start();

  ProductCollection& products() override { return _products; }
  void InitiatePurchase(Product& product, const std::string& developerPayload) override;
  void ConfirmPendingPurchase(Product& product) override;

  // What the store reports.
  void OnSetupFailed(InitializationFailureReason reason, const std::string& message);
  void OnProductsRetrieved(const std::vector<ProductDescription>& descriptions);
  void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                           const std::string& transactionId);
  void OnPurchaseFailed(const PurchaseFailureDescription& description);
  void OnTransactionFinished(const std::string& transactionId) { _pending.FinishTransaction(transactionId); }

 private:
  // A payment of a product outside the configuration still reaches the listener, as a product that cannot be bought.
  Product& ProductPaidFor(const std::string& storeSpecificId);
  void ReportFailure(Product* product, const PurchaseFailureDescription& description);
  void Finish(Product& product, const std::string& transactionId);

  std::weak_ptr<StoreListener> _listener;
  ModuleBindings _bindings;
  std::shared_ptr<Store> _store;
  std::string _storeName;
  ProductCollection _products;
  std::deque<Product> _strangers;
  PendingTransactions _pending;
  bool _initialized = false;
};

}  // namespace platform::purchasing
