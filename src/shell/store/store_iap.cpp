/*
 * Takes Lua's purchase calls to the purchasing package and turns the package's answers into pay
 * callback calls and telemetry events. The call order is Init, AddProduct, InitializeIAP;
 * OnInitialized then fills the shared Statics, which IsInitialized and Find test before the
 * controller is used. A purchase runs from Buy through the package to ProcessPurchase, a receipt
 * builder, Deliver and Pay, and ConfirmPendingPurchase closes it later. A failed one goes from
 * OnPurchaseFailed straight to Pay. As the controller is shared, Dispose on one purchaser ends the
 * store for the others too.
 */
#include "shell/store/store_iap.h"

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "platform/purchasing/purchasing.h"
#include "platform/purchasing/restore_extensions.h"
#include "shell/core/logger.h"
#include "shell/store/aptoide_purchase_adapter.h"
#include "shell/store/aptoide_store.h"
#include "shell/telemetry/splunk_config.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

using purchasing::ProductType;

void SendPurchase(int eid, const std::string& data) { SplunkManager::Instance().SendSplunkPurchase(eid, data); }

ProductType TypeOfNumber(int32_t productType) {
  if (productType == 1) return ProductType::NonConsumable;
  if (productType == 2) return ProductType::Subscription;
  // No number is refused: 0, 3 and -1 all end up here.
  return ProductType::Consumable;
}

}  // namespace

StoreIAP::Statics& StoreIAP::statics() { return engine::Slot<Statics>(); }

bool StoreIAP::IsInitialized() {
  const Statics& shared = statics();
  return shared._mStoreController && shared._mStoreExtensionProvider;
}

// The short circuit matters: before the start the controller is null and must not be dereferenced.
purchasing::Product* StoreIAP::Find(const std::string& sku) {
  return IsInitialized() ? statics()._mStoreController->products().WithID(sku) : nullptr;
}

// Must run before AddProduct, which ignores calls while there is no builder. The id list and the
// builder start empty together, so that they hold the same products.
void StoreIAP::Init() {
  _productStrList.clear();
  _builder = std::make_unique<purchasing::Configuration>(
      std::vector<std::shared_ptr<purchasing::PurchasingModule>>{AptoidePurchasingModule::Instance()});
}

void StoreIAP::Dispose() {
  engine::Log::Info("@kro StoreIAP Dispose()");
  _productStrList.clear();
  _payCallback = nullptr;
  // From here IsInitialized is false, so lookups give null and Buy reports a failure. To start
  // again, begin with Init: the id list is empty now, and ProcessPurchase turns away ids that are
  // not in it.
  statics() = {};
  AptoidePurchaseAdapter::Instance().Dispose();
}

void StoreIAP::InitializeIAP(PayCallback payCallback) {
  // A call that returns here also drops the callback it was given; the earlier one stays in use.
  // The builder is tested for null before its products are read.
  if (IsInitialized() || !_builder || _builder->products().empty()) return;
  // Stored before the start, because ProcessPurchase rejects a purchase that finds no callback.
  _payCallback = std::move(payCallback);
  purchasing::Initialize(Share(*this), *_builder);
}

void StoreIAP::AddProduct(const std::string& product, int32_t productType) {
  if (!_builder) return;
  _builder->AddProduct(product, TypeOfNumber(productType));
  // ProcessPurchase checks against this list. A product added twice stands in it twice, which does
  // no harm to a search for presence.
  _productStrList.push_back(product);
}

// Reports just the failures found before the purchase begins. Once InitiatePurchase is called, the
// result comes back through ProcessPurchase or OnPurchaseFailed.
void StoreIAP::Buy(const std::string& sku, const std::string& pid) {
  if (!IsInitialized()) {
    Pay(PAYMENT_FAIL, sku, "Buy FAIL. Not initialized. " + _initFailedMessage);
    return;
  }
  purchasing::Product* product = Find(sku);
  if (!product || !product->availableToPurchase) {
    Pay(PAYMENT_FAIL, sku, "Buy FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  statics()._mStoreController->InitiatePurchase(*product, pid);
}

void StoreIAP::ConfirmPendingPurchase(const std::string& sku) {
  if (!IsInitialized()) return;
  purchasing::Product* product = Find(sku);
  // An unknown sku falls back to the product of the latest ProcessPurchase: after a purchase of
  // "gem_60", confirming an id the store does not know confirms "gem_60".
  if (!product) product = Find(_lastPurchaseSku);
  if (product) statics()._mStoreController->ConfirmPendingPurchase(*product);
  // Cleared also when the sku itself was found, so a remembered id serves one confirmation at
  // most. The early return above leaves it in place.
  _lastPurchaseSku.clear();
}

std::optional<std::string> StoreIAP::GetLocalizedPriceById(const std::string& sku) {
  const purchasing::Product* product = Find(sku);
  if (!product || !product->metadata) return std::nullopt;
  return product->metadata->localizedPriceString;
}

float StoreIAP::GetLocalizedPriceNumById(const std::string& sku) {
  const purchasing::Product* product = Find(sku);
  // -1 stands for "no price", so that a free product's 0 stays distinct from it.
  if (!product || !product->metadata) return -1;
  // A float keeps about seven digits: 1234567.89 becomes 1234567.875. For display use the
  // localized string.
  return static_cast<float>(product->metadata->localizedPrice);
}

std::optional<std::string> StoreIAP::GetIsoCurrencyCodeById(const std::string& sku) {
  // Before the start the answer is a default currency; after it, an unknown product gives an empty
  // result instead.
  if (!IsInitialized()) return "USD";
  const purchasing::Product* product = Find(sku);
  if (!product || !product->metadata) return std::nullopt;
  return product->metadata->isoCurrencyCode;
}

std::optional<ProductMetadata> StoreIAP::GetLocalizedProductInfoById(const std::string& sku) {
  const purchasing::Product* product = Find(sku);
  if (!product) return std::nullopt;
  // The metadata is itself optional, so a product without any gives an empty result and needs no
  // test here.
  return product->metadata;
}

void StoreIAP::QueryAllPendingPurchase() {
  if (!IsInitialized()) return;
  // The provider may have no such extension; the request then ends without effect or report.
  if (auto* extensions = statics()._mStoreExtensionProvider->GetExtension<IHalvaneStoreExtensions>()) {
    extensions->QueryAllPendingPurchase();
  }
}

void StoreIAP::ConfirmAllPendingPurchase() {
  if (!IsInitialized()) return;
  if (auto* extensions = statics()._mStoreExtensionProvider->GetExtension<IHalvaneStoreExtensions>()) {
    extensions->ConfirmAllPendingPurchase();
  }
}

void StoreIAP::RestorePurchases() {
  if (!IsInitialized()) return;
  const auto& provider = *statics()._mStoreExtensionProvider;
  purchasing::TransactionRestorer* restorer = nullptr;
  switch (engine::Slot<engine::DeviceFacts>().platform) {
    case engine::Platform::IOS: restorer = provider.GetExtension<purchasing::AppleExtensions>(); break;
    case engine::Platform::Android: restorer = provider.GetExtension<purchasing::GooglePlayStoreExtensions>(); break;
    case engine::Platform::Editor:  // Which system the editor runs on is not known here.
      break;
  }
  // In the editor the restorer is still null and nothing happens. The success flag of the restore
  // is ignored.
  if (restorer) restorer->RestoreTransactions([](bool) {});
}

void StoreIAP::OnPurchaseFailed(purchasing::Product* product, const purchasing::PurchaseFailureDescription& failure) {
  // A failure that names no configured product still reaches Lua, with the store's id.
  const std::string& id = product ? product->definition.id : failure.productId;
  // The sku argument stays empty, so Lua finds the product's id in the text alone.
  Pay(PAYMENT_FAIL, "",
      base::Format("FAIL:[{0}] [{1}] Product:'{2}'", purchasing::NameOf(failure.reason), failure.message, id));
}

void StoreIAP::OnPurchaseFailed(purchasing::Product* product, purchasing::PurchaseFailureReason reason) {
  const std::string id = product ? product->definition.storeSpecificId : "";
  Pay(PAYMENT_FAIL, "",
      base::Format("OnPurchaseFailed: FAIL. Product:'{0}', PurchaseFailureReason: {1}", id,
                   purchasing::NameOf(reason)));
}

void StoreIAP::OnInitialized(std::shared_ptr<purchasing::StoreController> controller,
                             std::shared_ptr<purchasing::ExtensionProvider> extensions) {
  // Both pointers are set in one step, which makes IsInitialized true for each purchaser in the
  // process.
  statics() = {std::move(controller), std::move(extensions)};
  SendPurchase(SplunkConfig::PURCHASE_INIT_SUCC, "");
}

void StoreIAP::OnInitializeFailed(purchasing::InitializationFailureReason reason, const std::string& message) {
  // Kept for Buy, which appends it to its "Not initialized" text. The pay callback is not told of
  // a failed start at this point.
  _initFailedMessage = base::Format("error:{0} message:{1}", purchasing::NameOf(reason), message);
  SendPurchase(SplunkConfig::PURCHASE_INIT_FAIL, "pay_msg=" + _initFailedMessage);
}

// Each return is Pending, for refused purchases as well, so the package does not close a purchase
// on this answer. Refusals go to telemetry, not to the pay callback.
purchasing::PurchaseProcessingResult StoreIAP::ProcessPurchase(const purchasing::PurchaseEvent& event) {
  constexpr auto kPending = purchasing::PurchaseProcessingResult::Pending;
  const purchasing::Product& product = event.purchasedProduct;
  const std::string id = product.definition.id;
  // Set ahead of the checks, so a purchase refused below can also be confirmed through the
  // fallback in ConfirmPendingPurchase.
  _lastPurchaseSku = id;
  SendPurchase(SplunkConfig::PURCHASE_PROCESS, "product=" + id);

  if (std::ranges::find(_productStrList, id) == _productStrList.end()) {
    Logger::LogError("[Purchase] ProcessPurchase: FAIL. Unrecognized product: " + id);
    RejectPayment(id, "Unrecognized Product");
    return kPending;
  }
  if (!_payCallback) {
    RejectPayment(id, "No PayCallback");
    return kPending;
  }
  reflect::Json receipt;
  try {
    // A missing receipt is parsed as empty text, which is not valid JSON. The exception is
    // swallowed because the object test below covers it, along with valid JSON of another kind,
    // such as [] or 5.
    receipt = reflect::ParseJson(product.receipt.value_or(""));
  } catch (const std::exception&) {
  }
  if (!receipt.is_object()) {
    Logger::LogError("[Purchase] ProcessPurchase: FAIL. no receipt found: " + id);
    RejectPayment(id, "No Receipt Found");
    return kPending;
  }

  switch (engine::Slot<engine::DeviceFacts>().platform) {
    case engine::Platform::IOS:
    // Deliver calls Lua before Pending is returned, so the callback runs while the package still
    // waits for this answer.
    case engine::Platform::Editor: Deliver(AppleReceipt(id, receipt)); return kPending;
    case engine::Platform::Android: Deliver(AptoideReceipt(_lastPurchaseSku, id, receipt)); return kPending;
  }
  // Reached when the platform value matches no case above; the telemetry is sent before the throw
  // ends the call.
  RejectPayment(id, "Unknown Platform");
  throw std::out_of_range("ProcessPurchase: the runtime platform has no receipt builder");
}

void StoreIAP::Pay(int32_t code, const std::string& sku, const std::string& text) const {
  // After Dispose the callback is empty, and late results are dropped here.
  if (_payCallback) _payCallback(code, sku, text);
}

void StoreIAP::Deliver(const ReceiptOutcome& outcome) const {
  const auto record = [&] {
    if (outcome.telemetry) SendPurchase(SplunkConfig::PURCHASE_PROCESS_SUCC, *outcome.telemetry);
  };
  try {
    Pay(outcome.code, outcome.sku, outcome.text);
  } catch (...) {
    record();  // The payment happened whatever Lua made of it; its error goes on to the package.
    throw;
  }
  // Stands outside the try block, so an exception from the telemetry itself cannot make it run a
  // second time.
  record();
}

// Sends, for example, "product=gem_60,pay_msg=No PayCallback".
void StoreIAP::RejectPayment(const std::string& id, std::string_view reason) const {
  SendPurchase(SplunkConfig::PURCHASE_PROCESS_FAIL, base::Format("product={0},pay_msg={1}", id, reason));
}

}  // namespace shell
