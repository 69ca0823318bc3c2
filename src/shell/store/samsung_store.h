// The Samsung store module of the purchasing package: the module that registers the store "Samsung", the store that
// the package drives, and the extension for the pending-purchase operations, all of them handing their work to
// `SamsungPurchaseAdapter`. This build configures only the Aptoide module. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/purchasing/purchasing_module.h"
#include "shell/store/ihalvane_purchase.h"

namespace shell {

class SamsungPurchasingModule final : public platform::purchasing::PurchasingModule {
 public:
  // The one module of the player, made on the first call.
  static std::shared_ptr<SamsungPurchasingModule> Instance();

 protected:
  void Configure() override;
};

class SamsungStore final : public platform::purchasing::Store {
 public:
  void Initialize(std::shared_ptr<platform::purchasing::StoreCallback> callback) override;
  void RetrieveProducts(const std::vector<platform::purchasing::ProductDefinition>& products) override;
  void Purchase(const platform::purchasing::ProductDefinition& product, const std::string& developerPayload) override;
  // The transaction id is Samsung's purchase id.
  void FinishTransaction(const platform::purchasing::ProductDefinition& product,
                         const std::string& transactionId) override;

 private:
  std::shared_ptr<platform::purchasing::StoreCallback> _callback;
};

class SamsungStoreExtensions final : public IHalvaneStoreExtensions {
 public:
  void QueryAllPendingPurchase() override;
  void ConfirmAllPendingPurchase() override;
};

}  // namespace shell
