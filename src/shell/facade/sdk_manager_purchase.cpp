// The purchaser that the facade owns, and the purchase calls it passes on.
#include "shell/facade/sdk_manager.h"
#include "shell/store/store_iap.h"

namespace shell {

void SDKManager::StartPurchaser() {
  _purchaser = std::make_shared<StoreIAP>();
  _purchaser->Init();
}

void SDKManager::DisposePurchaser() { _purchaser->Dispose(); }

void SDKManager::AddProducts(const std::vector<std::string>& products, uint32_t productType) {
  for (const std::string& product : products) _purchaser->AddProduct(product, static_cast<int32_t>(productType));
}

void SDKManager::InitializeStoreIAP(PayCallback payCallback) { _purchaser->InitializeIAP(std::move(payCallback)); }

void SDKManager::Buy(const std::string& product, const std::string& productId) { _purchaser->Buy(product, productId); }

void SDKManager::ConfirmPendingPurchase(const std::string& productId) { _purchaser->ConfirmPendingPurchase(productId); }

void SDKManager::QueryAllPendingPurchase() { _purchaser->QueryAllPendingPurchase(); }

void SDKManager::ConfirmAllPendingPurchase() { _purchaser->ConfirmAllPendingPurchase(); }

std::optional<std::string> SDKManager::GetLocalizedPriceById(const std::string& productId) {
  return _purchaser->GetLocalizedPriceById(productId);
}

float SDKManager::GetLocalizedPriceNumById(const std::string& productId) {
  return _purchaser->GetLocalizedPriceNumById(productId);
}

std::optional<ProductMetadata> SDKManager::GetLocalizedProductInfoById(const std::string& productId) {
  return _purchaser->GetLocalizedProductInfoById(productId);
}

std::optional<std::string> SDKManager::GetIsoCurrencyCodeById(const std::string& productId) {
  return _purchaser->GetIsoCurrencyCodeById(productId);
}

void SDKManager::InitPurchaserGUID(const std::string& guid) { _purchaser->SetPurchaserAccountId(guid); }

}  // namespace shell
