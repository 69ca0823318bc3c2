/*
 * Connects the purchasing package to the Samsung adapter. The module registers the store and its
 * extension; the package then calls the store, which keeps the callback from `Initialize` and
 * hands it to the adapter with the first product request. The Java side is therefore not set up
 * before `RetrieveProducts`. Purchases, consumes and pending-purchase operations are passed
 * straight on, and their outcomes come back through the adapter's answer methods.
 */
#include "shell/store/samsung_store.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/system/log.h"
#include "engine/system/slots.h"
#include "shell/store/samsung_purchase_adapter.h"
#include "shell/store/secret_mask.h"

namespace shell {
namespace {

using engine::Log;
using platform::purchasing::ProductDefinition;

// A type of its own gives the module its own slot.
struct ModuleInstance {
  std::shared_ptr<SamsungPurchasingModule> module;
};

}  // namespace

// `instance` is a reference into the slot, so the assignment stores the module for later calls.
std::shared_ptr<SamsungPurchasingModule> SamsungPurchasingModule::Instance() {
  auto& instance = engine::Slot<ModuleInstance>().module;
  if (!instance) instance = std::make_shared<SamsungPurchasingModule>();
  return instance;
}

void SamsungPurchasingModule::Configure() {
  Log::Info("@kro [SamsungPurchasingModule] Configure");
  BindExtension<IHalvaneStoreExtensions>(std::make_shared<SamsungStoreExtensions>());
  RegisterStore("Samsung", std::make_shared<SamsungStore>());
}

// A null callback is accepted and logged as empty text. The callback is kept here because the
// adapter takes it only later.
void SamsungStore::Initialize(std::shared_ptr<platform::purchasing::StoreCallback> callback) {
  Log::Info(base::Format("@kro [SamsungStore] Initialize: {0}", callback ? callback->ToString() : ""));
  _callback = std::move(callback);
  SamsungPurchaseAdapter::Instance().Startup();
}

void SamsungStore::RetrieveProducts(const std::vector<ProductDefinition>& products) {
  std::vector<std::string> ids;
  ids.reserve(products.size());
  for (const ProductDefinition& product : products) ids.push_back(product.storeSpecificId);
  Log::Info("@kro [SamsungStore] RetrieveProducts " + base::Join(ids, "\n"));
  // Ids "a" and "b" go to Java as "a,b"; the line breaks above are for the log. If the adapter is
  // already initialized, it refuses this call with a log line.
  SamsungPurchaseAdapter::Instance().InitializeAdapter(base::Join(ids, ","), _callback);
}

void SamsungStore::Purchase(const ProductDefinition& product, const std::string& developerPayload) {
  Log::Info("@kro [SamsungStore] Purchase Buy [" + product.id + "]  payload:" + developerPayload);
  SamsungPurchaseAdapter::Instance().StartPayment(product.storeSpecificId, developerPayload);
}

// To finish a transaction is to consume its purchase, and the id is masked in the log.
void SamsungStore::FinishTransaction(const ProductDefinition& product, const std::string& transactionId) {
  Log::Info(base::Format("@kro [SamsungStore] FinishTransaction {0} {1}", product.id, MaskSecret(transactionId)));
  SamsungPurchaseAdapter::Instance().ConsumePurchasedItems(transactionId);
}

// The answer replaces the adapter's pending list and reports its first item as a purchase.
void SamsungStoreExtensions::QueryAllPendingPurchase() {
  SamsungPurchaseAdapter::Instance().GetOwnedList(ItemType::item);
}

// Works on the last owned-items answer, so a query has to be answered before this can consume
// anything new.
void SamsungStoreExtensions::ConfirmAllPendingPurchase() {
  SamsungPurchaseAdapter::Instance().ConfirmAllPendingPurchase();
}

}  // namespace shell
