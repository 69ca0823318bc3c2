// A store module whose store only writes down what the package asks of it and answers as the test says, and a listener
// that writes down what the package tells. Payments stay open unless `complete` is set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/purchasing/purchasing.h"
#include "support/player_test_base.h"

namespace platform::purchasing {

// No method answers by itself: each call is noted in `asked`, and the test gives the store's
// answer later through `callback`. That lets a test look at the state between a request and its
// answer.
class ScriptedStore final : public Store {
 public:
  void Initialize(std::shared_ptr<StoreCallback> callback) override {
    this->callback = std::move(callback);
    asked.push_back("Initialize");
  }
  void RetrieveProducts(const std::vector<ProductDefinition>& products) override {
    std::string ids;
    // Each id brings its own leading blank, so GOLD and silver give "RetrieveProducts GOLD
    // silver", and no products give the bare name.
    for (const ProductDefinition& product : products) ids += " " + product.storeSpecificId;
    asked.push_back("RetrieveProducts" + ids);
  }
  void Purchase(const ProductDefinition& product, const std::string& developerPayload) override {
    asked.push_back("Purchase " + product.storeSpecificId + " " + developerPayload);
  }
  void FinishTransaction(const ProductDefinition& product, const std::string& transactionId) override {
    asked.push_back("FinishTransaction " + product.storeSpecificId + " " + transactionId);
  }

  // Describes these store ids at $1.
  void Offer(std::initializer_list<std::string> ids) const {
    std::vector<ProductDescription> products;
    for (const std::string& id : ids) products.push_back({id, {"$1.00", "T " + id, "D", "USD", 1}});
    callback->OnProductsRetrieved(products);
  }

  std::shared_ptr<StoreCallback> callback;
  std::vector<std::string> asked;
};

class ScriptedModule final : public PurchasingModule {
 public:
  // Made together with the module, so a test can hold on to the store that Configure registers
  // later.
  std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();

 protected:
  // The name given here is the one that receipts carry as their "Store".
  void Configure() override { RegisterStore("Scripted", store); }
};

class RecordingListener : public DetailedStoreListener {
 public:
  void OnInitialized(std::shared_ptr<StoreController> controller,
                     std::shared_ptr<ExtensionProvider> provider) override {
    // The parameter hides the field of the same name, hence the explicit this.
    this->controller = std::move(controller);
    extensions = std::move(provider);
    told.push_back("OnInitialized");
  }
  void OnInitializeFailed(InitializationFailureReason reason) override {
    told.push_back("OnInitializeFailed " + std::string(NameOf(reason)));
  }
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override {
    told.push_back("OnInitializeFailed " + std::string(NameOf(reason)) + " " + message);
  }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& event) override {
    const Product& product = event.purchasedProduct;
    told.push_back("ProcessPurchase " + product.definition.id + " " + product.receipt.value_or("(none)"));
    return complete ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
  }
  // A failure may come without a product, so null is written as "(none)". This form notes the
  // reason alone; the one below adds the message, which shows in `told` which of the two was
  // called.
  void OnPurchaseFailed(Product* product, PurchaseFailureReason reason) override {
    told.push_back("OnPurchaseFailed " + (product ? product->definition.id : "(none)") + " " +
                   std::string(NameOf(reason)));
  }
  void OnPurchaseFailed(Product* product, const PurchaseFailureDescription& description) override {
    told.push_back("OnPurchaseFailed " + (product ? product->definition.id : "(none)") + " " +
                   std::string(NameOf(description.reason)) + " " + description.message);
  }

  std::shared_ptr<StoreController> controller;
  std::shared_ptr<ExtensionProvider> extensions;
  std::vector<std::string> told;
  // Read at each payment, so a test can change it between two payments: false answers Pending,
  // true answers Complete.
  bool complete = false;
};

}  // namespace platform::purchasing
