// The Aptoide store module of the purchasing package: the module that registers the store "Aptoide", the store that
// the package drives, and the extension for the pending-purchase operations. All of them hand their work to
// `AptoidePurchaseAdapter`. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/purchasing/purchasing_module.h"
#include "shell/store/ihalvane_purchase.h"

namespace shell {

class AptoidePurchasingModule final : public platform::purchasing::PurchasingModule {
 public:
  // The one module of the player, made on the first call.
  static std::shared_ptr<AptoidePurchasingModule> Instance();

 protected:
  void Configure() override;
};

class AptoideStore final : public platform::purchasing::Store {
 public:
  // The store's billing public key: a setting, since it comes with the store account.
  static std::string publicKey();

  void Initialize(std::shared_ptr<platform::purchasing::StoreCallback> callback) override;
  void RetrieveProducts(const std::vector<platform::purchasing::ProductDefinition>& products) override;
  void Purchase(const platform::purchasing::ProductDefinition& product, const std::string& developerPayload) override;
  void FinishTransaction(const platform::purchasing::ProductDefinition& product,
                         const std::string& transactionId) override;

 private:
  std::shared_ptr<platform::purchasing::StoreCallback> _callback;
};

class AptoideStoreExtensions final : public IHalvaneStoreExtensions {
 public:
  void QueryAllPendingPurchase() override;
  void ConfirmAllPendingPurchase() override;
};

}  // namespace shell
