// The purchaser as the platform facade holds it, and the pending-purchase operations that the purchaser and every
// store module's extension offer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/callback.h"
#include "platform/purchasing/extensions.h"
#include "platform/purchasing/product.h"

namespace shell {

using platform::purchasing::ProductMetadata;

// (code, product id, text): code 0 with the receipt JSON, code 1 with an error text.
using PayCallback = base::Callback<void(int32_t code, const std::string& sku, const std::string& text)>;

class IHalvaneStoreExtensions : public platform::purchasing::StoreExtension {
 public:
  // Asks the store for the purchases that were paid and never consumed; the first reaches the pay callback.
  virtual void QueryAllPendingPurchase() = 0;
  // Consumes every purchase of the last such answer, also those that Lua was not shown.
  virtual void ConfirmAllPendingPurchase() = 0;
};

class IHalvanePurchase : public IHalvaneStoreExtensions {
 public:
  virtual void Init() = 0;
  virtual void Dispose() = 0;
  virtual void InitializeIAP(PayCallback payCallback) = 0;
  virtual void AddProduct(const std::string& product, int32_t productType) = 0;
  virtual void Buy(const std::string& sku, const std::string& pid) = 0;
  virtual void ConfirmPendingPurchase(const std::string& sku) = 0;
  virtual void SetPurchaserAccountId(const std::string& guid) = 0;
  virtual std::optional<std::string> GetLocalizedPriceById(const std::string& sku) = 0;
  virtual float GetLocalizedPriceNumById(const std::string& sku) = 0;
  virtual std::optional<std::string> GetIsoCurrencyCodeById(const std::string& sku) = 0;
  virtual std::optional<ProductMetadata> GetLocalizedProductInfoById(const std::string& sku) = 0;
};

}  // namespace shell
