/*
 * Stands between the app's listener and one store. Initialize builds a manager and starts it; the
 * store's answers come back through ManagerCallback, and the first answer that makes a configured
 * product available opens the way for purchases. A purchase is marked under way, then paid, and is
 * finished with the store when the listener answers Complete or the app confirms it later. The
 * product's own id keys the open purchases, while the store's answers are matched by store id.
 */
#include "platform/purchasing/purchasing_manager.h"

#include "base/format.h"
#include "engine/system/log.h"
#include "engine/system/slots.h"
#include "platform/purchasing/purchasing.h"
#include "platform/purchasing/receipt.h"

namespace platform::purchasing {
namespace {

using engine::Log;

// What the store holds: it keeps no start of the package alive, so a store and its start make no cycle.
class ManagerCallback final : public StoreCallback {
 public:
  explicit ManagerCallback(std::weak_ptr<PurchasingManager> manager) : _manager(std::move(manager)) {}

  void OnSetupFailed(InitializationFailureReason reason, const std::string& message) override {
    // The lock also keeps the manager alive until the call returns, even if the listener starts
    // the package again meanwhile and so replaces it. Once the manager is gone, the store's
    // answers are dropped.
    if (const auto manager = _manager.lock()) manager->OnSetupFailed(reason, message);
  }
  void OnProductsRetrieved(const std::vector<ProductDescription>& products) override {
    if (const auto manager = _manager.lock()) manager->OnProductsRetrieved(products);
  }
  void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                           const std::string& transactionId) override {
    if (const auto manager = _manager.lock()) manager->OnPurchaseSucceeded(storeSpecificId, receipt, transactionId);
  }
  void OnPurchaseFailed(const PurchaseFailureDescription& description) override {
    if (const auto manager = _manager.lock()) manager->OnPurchaseFailed(description);
  }
  void OnTransactionFinished(const std::string& transactionId) override {
    if (const auto manager = _manager.lock()) manager->OnTransactionFinished(transactionId);
  }
  std::string ToString() const override { return "Purchasing.StoreCallback"; }

 private:
  std::weak_ptr<PurchasingManager> _manager;
};

// The latest start of the package, for the player's life.
struct RunningPurchasing {
  std::shared_ptr<PurchasingManager> manager;
};

}  // namespace

PurchasingManager::PurchasingManager(std::weak_ptr<StoreListener> listener, ModuleBindings bindings,
                                     const std::vector<ProductDefinition>& products)
    : _listener(std::move(listener)), _bindings(std::move(bindings)) {
  // Only the first registered store is used. With none, `_store` stays null and Start reports the
  // failure.
  if (!_bindings.stores.empty()) {
    _store = _bindings.stores.front().store;
    _storeName = _bindings.stores.front().name;
  }
  for (const ProductDefinition& definition : products) _products.Add(definition);
}

// Separate from the constructor because `weak_from_this` yields a usable pointer only once a
// shared_ptr owns the manager.
void PurchasingManager::Start() {
  if (!_store) {
    OnSetupFailed(InitializationFailureReason::PurchasingUnavailable, "No store module registered a store");
    return;
  }
  std::vector<ProductDefinition> definitions;
  for (const Product& product : _products.all()) definitions.push_back(product.definition);
  try {
    // The callback goes in before the products are asked for, so that their answer has somewhere
    // to go.
    _store->Initialize(std::make_shared<ManagerCallback>(weak_from_this()));
    _store->RetrieveProducts(definitions);
  } catch (const std::exception& failure) {
    OnSetupFailed(InitializationFailureReason::PurchasingUnavailable, failure.what());
  }
}

void PurchasingManager::InitiatePurchase(Product& product, const std::string& developerPayload) {
  const std::string& id = product.definition.id;
  // A refusal reaches the listener the same way as a failure from the store, but leaves the record
  // of open purchases alone.
  const auto refuse = [&](PurchaseFailureReason reason, std::string message) {
    ReportFailure(&product, {product.definition.storeSpecificId, reason, std::move(message)});
  };
  if (!_initialized) return refuse(PurchaseFailureReason::PurchasingUnavailable, "Purchasing is not initialized");
  if (!product.availableToPurchase) {
    return refuse(PurchaseFailureReason::ProductUnavailable, "The store does not offer " + id);
  }
  if (_pending.IsOpen(id)) {
    return refuse(PurchaseFailureReason::ExistingPurchasePending, "An earlier purchase of " + id + " is still open");
  }
  // Recorded before the store is called: if the store answers within Purchase, that answer must
  // find the attempt to close it. Recorded afterwards, the product would stay open and later
  // purchases would be refused.
  _pending.Begin(id);
  try {
    _store->Purchase(product.definition, developerPayload);
  } catch (const std::exception& failure) {
    // Closed before the listener hears of it, so that it can try the same product again from its
    // callback.
    _pending.EndAttempt(id);
    refuse(PurchaseFailureReason::PurchasingUnavailable, failure.what());
  }
}

void PurchasingManager::ConfirmPendingPurchase(Product& product) {
  // This is a copy of the transaction id, so it outlives the entry that Finish erases.
  const auto transaction = _pending.TransactionOf(product.definition.id);
  if (!transaction) {
    Log::Warning("[Purchasing] No open payment of " + product.definition.id + " to confirm");
    return;
  }
  Finish(product, *transaction);
}

void PurchasingManager::OnSetupFailed(InitializationFailureReason reason, const std::string& message) {
  // The listener has already been told that purchasing works, so a late failure is only logged.
  if (_initialized) {
    Log::Warning("[Purchasing] The store failed after it was set up: " + message);
    return;
  }
  if (const auto listener = _listener.lock()) listener->OnInitializeFailed(reason, message);
}

void PurchasingManager::OnProductsRetrieved(const std::vector<ProductDescription>& descriptions) {
  for (const ProductDescription& description : descriptions) {
    Product* product = _products.WithStoreSpecificID(description.storeSpecificId);
    // Descriptions of products that were not configured are ignored.
    if (!product) continue;
    product->metadata = description.metadata;
    product->availableToPurchase = true;
  }
  // A later answer only refreshes metadata and availability; the listener is not told a second
  // time.
  if (_initialized) return;
  const auto listener = _listener.lock();
  if (!listener) return;
  const bool anyAvailable = std::ranges::any_of(_products.all(), &Product::availableToPurchase);
  // One available product is enough. If the store describes one of two, purchasing starts and
  // buying the other is refused as ProductUnavailable.
  if (!anyAvailable) {
    listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                 "The store offers none of the configured products");
    return;
  }
  // Set before the listener is called, so that a purchase made inside OnInitialized is not
  // refused.
  _initialized = true;
  listener->OnInitialized(shared_from_this(), _bindings.extensions);
}

void PurchasingManager::OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                                            const std::string& transactionId) {
  Product& product = ProductPaidFor(storeSpecificId);
  // A transaction finished earlier in this manager's life is not given to the listener again; the
  // store is just asked once more to finish it.
  if (_pending.WasFinished(transactionId)) {
    // Credited already: the store only failed to consume it.
    _store->FinishTransaction(product.definition, transactionId);
    return;
  }
  product.receipt = PackageReceipt(_storeName, transactionId, receipt);
  product.transactionID = transactionId;
  // Recorded before the listener is called, so that ConfirmPendingPurchase finds the transaction
  // even from inside ProcessPurchase. Without a listener the payment stays open and unfinished.
  _pending.Paid(product.definition.id, transactionId);
  const auto listener = _listener.lock();
  if (!listener) return;
  // Pending is the starting value, so a callback that gives no result leaves the payment open for
  // ConfirmPendingPurchase.
  PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
  engine::Guarded([&] { result = listener->ProcessPurchase({product}); });
  if (result == PurchaseProcessingResult::Complete) Finish(product, transactionId);
}

void PurchasingManager::OnPurchaseFailed(const PurchaseFailureDescription& description) {
  Product* product = _products.WithStoreSpecificID(description.productId);
  if (product) {
    // Ends the attempt only; a payment of the product that still waits for confirmation stays
    // open.
    _pending.EndAttempt(product->definition.id);
  } else {
    // An empty or unknown store id cannot be tied to one attempt, so all attempts under way are
    // ended rather than leaving one blocked.
    _pending.EndAttempts();
  }
  ReportFailure(product, description);
}

Product& PurchasingManager::ProductPaidFor(const std::string& storeSpecificId) {
  if (Product* known = _products.WithStoreSpecificID(storeSpecificId)) return *known;
  // A product made for an earlier payment is reused, so the warning below comes once for each
  // unknown store id.
  for (Product& stranger : _strangers) {
    if (stranger.definition.storeSpecificId == storeSpecificId) return stranger;
  }
  Log::Warning("[Purchasing] A payment of " + storeSpecificId + ", which is not configured");
  // The store id serves as both ids, which lets the payment be recorded, processed and confirmed
  // like any other. The product stays out of `_products` and is not available to purchase.
  return _strangers.emplace_back(Product{.definition = {storeSpecificId, storeSpecificId, ProductType::Consumable}});
}

void PurchasingManager::ReportFailure(Product* product, const PurchaseFailureDescription& description) {
  const auto listener = _listener.lock();
  if (!listener) return;
  // A detailed listener receives the store id and message as well; a plain one gets just the
  // reason. The product may be null in both cases.
  if (auto* detailed = dynamic_cast<DetailedStoreListener*>(listener.get())) {
    detailed->OnPurchaseFailed(product, description);
  } else {
    listener->OnPurchaseFailed(product, description.reason);
  }
}

void PurchasingManager::Finish(Product& product, const std::string& transactionId) {
  // Remembered as finished before the store is told: if the store reports the transaction again,
  // it is not credited twice.
  _pending.Finish(product.definition.id);
  _store->FinishTransaction(product.definition, transactionId);
}

void Initialize(const std::shared_ptr<StoreListener>& listener, const Configuration& configuration) {
  ModuleBindings bindings;
  for (const auto& module : configuration.modules()) module->ConfigureInto(bindings);
  auto& running = engine::Slot<RunningPurchasing>().manager;
  // The slot lets go of the previous manager here. Unless something else still owns it, its
  // store's later answers go nowhere.
  running = std::make_shared<PurchasingManager>(listener, std::move(bindings), configuration.products());
  const std::shared_ptr<PurchasingManager> started = running;  // The listener may start the package again.
  started->Start();
}

}  // namespace platform::purchasing
