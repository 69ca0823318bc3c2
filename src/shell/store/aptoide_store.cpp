/*
 * Connects the purchasing package to the single adapter that talks to Java. The module registers a
 * store and an extension, and both pass their calls on to that adapter. The store keeps the
 * package's callback from its initialization and hands it over when products are requested, so
 * initialization has to come first.
 */
#include "shell/store/aptoide_store.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/system/log.h"
#include "engine/system/slots.h"
#include "shell/core/app_const.h"
#include "shell/store/aptoide_purchase_adapter.h"
#include "shell/store/secret_mask.h"

namespace shell {
namespace {

using engine::Log;
using platform::purchasing::ProductDefinition;

// Gives the shared module a type of its own, by which its slot is looked up.
struct ModuleInstance {
  std::shared_ptr<AptoidePurchasingModule> module;
};

std::vector<std::string> StoreIds(const std::vector<ProductDefinition>& products) {
  std::vector<std::string> ids;
  ids.reserve(products.size());
  for (const ProductDefinition& product : products) ids.push_back(product.storeSpecificId);
  return ids;
}

}  // namespace

std::shared_ptr<AptoidePurchasingModule> AptoidePurchasingModule::Instance() {
  // A reference to the slot's pointer, so the assignment below fills the slot and later calls find
  // the same module.
  auto& instance = engine::Slot<ModuleInstance>().module;
  if (!instance) instance = std::make_shared<AptoidePurchasingModule>();
  return instance;
}

void AptoidePurchasingModule::Configure() {
  Log::Info("@kro [AptoidePurchasingModule] Configure");
  BindExtension<IHalvaneStoreExtensions>(std::make_shared<AptoideStoreExtensions>());
  RegisterStore("Aptoide", std::make_shared<AptoideStore>());
}

std::string AptoideStore::publicKey() { return AppConst::Setting("APTOIDE_PUBLIC_KEY"); }

// Only prepares the Java class. The adapter's "Initialize" needs the product ids, so it is sent
// from RetrieveProducts.
void AptoideStore::Initialize(std::shared_ptr<platform::purchasing::StoreCallback> callback) {
  Log::Info(base::Format("@kro [AptoideStore] Initialize: {0}", callback ? callback->ToString() : ""));
  _callback = std::move(callback);
  AptoidePurchaseAdapter::Instance().Startup();
}

void AptoideStore::RetrieveProducts(const std::vector<ProductDefinition>& products) {
  const std::vector<std::string> ids = StoreIds(products);
  Log::Info("@kro [AptoideStore] RetrieveProducts " + base::Join(ids, "\n"));
  // Two products "a" and "b" go out as "a;b" in the in-app list, and the subscription list stays
  // empty. The product descriptions reach the callback later, through the adapter's messages.
  AptoidePurchaseAdapter::Instance().InitializeAdapter(publicKey(), base::Join(ids, ";"), "", _callback);
}

void AptoideStore::Purchase(const ProductDefinition& product, const std::string& developerPayload) {
  Log::Info("@kro [AptoideStore] Purchase Buy [" + product.id + "]  payload:" + developerPayload);
  AptoidePurchaseAdapter::Instance().CallPurchase(product, developerPayload);
}

// The transaction id is the purchase token that the adapter reported with the success, so it can
// serve directly as the token to consume. For the same reason the log shows it only masked.
void AptoideStore::FinishTransaction(const ProductDefinition& product, const std::string& transactionId) {
  Log::Info(base::Format("@kro [AptoideStore] FinishTransaction {0} {1}", product.id, MaskSecret(transactionId)));
  AptoidePurchaseAdapter::Instance().CallConsumePurchase(transactionId);
}

void AptoideStoreExtensions::QueryAllPendingPurchase() { AptoidePurchaseAdapter::Instance().QueryAllPendingPurchase(); }

void AptoideStoreExtensions::ConfirmAllPendingPurchase() {
  AptoidePurchaseAdapter::Instance().ConfirmAllPendingPurchase();
}

}  // namespace shell
