// The shell's purchaser. Lua registers products, starts the store once with its pay callback, buys, and confirms each
// purchase once the game has credited it: every payment reaches the pay callback as a JSON receipt and stays open in
// the store until it is confirmed, so a purchase is consumed only after it has been credited. It listens to the
// purchasing package, which reaches the store through the Aptoide store module. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/purchasing/configuration.h"
#include "platform/purchasing/store_listener.h"
#include "reflect/object.h"
#include "shell/store/ihalvane_purchase.h"
#include "shell/store/receipt_builders.h"

namespace shell {

namespace purchasing = platform::purchasing;

class StoreIAP final : public reflect::Object, public IHalvanePurchase, public purchasing::DetailedStoreListener {
 public:
  static constexpr int32_t PAYMENT_SUCC = 0;
  static constexpr int32_t PAYMENT_FAIL = 1;

  // Process-wide, as the package's start is: a second purchaser shares them. It is a slot.
  struct Statics {
    std::shared_ptr<purchasing::StoreController> _mStoreController;
    std::shared_ptr<purchasing::ExtensionProvider> _mStoreExtensionProvider;
  };
  static Statics& statics();

  StoreIAP() { _productStrList.reserve(60); }

  // Both halves of the package's answer are held.
  static bool IsInitialized();

  void Init() override;
  void Dispose() override;
  void InitializeIAP(PayCallback payCallback) override;
  // Type 1 is non-consumable, 2 a subscription, anything else consumable.
  void AddProduct(const std::string& product, int32_t productType) override;
  void Buy(const std::string& sku, const std::string& pid) override;
  void ConfirmPendingPurchase(const std::string& sku) override;
  void SetPurchaserAccountId(const std::string&) override {}
  std::optional<std::string> GetLocalizedPriceById(const std::string& sku) override;
  float GetLocalizedPriceNumById(const std::string& sku) override;
  std::optional<std::string> GetIsoCurrencyCodeById(const std::string& sku) override;
  std::optional<ProductMetadata> GetLocalizedProductInfoById(const std::string& sku) override;
  void QueryAllPendingPurchase() override;
  void ConfirmAllPendingPurchase() override;
  void RestorePurchases();

  // What the package tells.
  void OnPurchaseFailed(purchasing::Product* product, const purchasing::PurchaseFailureDescription& failure) override;
  void OnInitializeFailed(purchasing::InitializationFailureReason reason, const std::string& message) override;
  purchasing::PurchaseProcessingResult ProcessPurchase(const purchasing::PurchaseEvent& event) override;
  void OnPurchaseFailed(purchasing::Product* product, purchasing::PurchaseFailureReason reason) override;
  void OnInitialized(std::shared_ptr<purchasing::StoreController> controller,
                     std::shared_ptr<purchasing::ExtensionProvider> extensions) override;
  void OnInitializeFailed(purchasing::InitializationFailureReason) override {}

  const std::vector<std::string>& productStrList() const { return _productStrList; }
  const std::string& lastPurchaseSku() const { return _lastPurchaseSku; }
  const std::string& initFailedMessage() const { return _initFailedMessage; }

 private:
  // Null unless initialized and the product exists.
  static purchasing::Product* Find(const std::string& sku);
  void Pay(int32_t code, const std::string& sku, const std::string& text) const;
  void Deliver(const ReceiptOutcome& outcome) const;
  void RejectPayment(const std::string& id, std::string_view reason) const;

  std::unique_ptr<purchasing::Configuration> _builder;
  PayCallback _payCallback;
  std::vector<std::string> _productStrList;
  std::string _lastPurchaseSku;
  std::string _initFailedMessage;
};

}  // namespace shell
