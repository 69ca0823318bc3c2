/*
 * Sends store requests to the Java fragment and keeps the state that the later answers are matched
 * with. `InitializeAdapter` has to run first: it obtains the Java instance, sets the operation
 * mode and asks for products and owned items. Most requests pass through `Request`, whose true
 * means that Java accepted the request, not that it succeeded; the outcome arrives later in one of
 * the answer methods. `StartPayment` leaves the payload and product id for `OnPayment`, and
 * `ConfirmAllPendingPurchase` works from the list that the owned-items answer stored.
 */
#include "shell/store/samsung_purchase_adapter.h"

#include "base/format.h"
#include "engine/system/log.h"
#include "platform/service.h"
#include "reflect/convert.h"
#include "reflect/json.h"
#include "shell/store/secret_mask.h"

namespace shell {
namespace {

using engine::Log;
using platform::purchasing::PurchaseFailureReason;

// The same prefix that `OnError` writes, so failures of guarded Java calls read like the adapter's
// own.
constexpr std::string_view kJavaFailure = "[Samsung] IAP Error: ";

}  // namespace

void SamsungPurchaseAdapter::OnLog(const std::string& msg) { Log::Info("[Samsung] IAP : " + msg); }

void SamsungPurchaseAdapter::OnError(const std::string& msg) { Log::Warning("[Samsung] IAP Error: " + msg); }

// Lets a failing path log and return false in one expression.
bool SamsungPurchaseAdapter::OnErrorFalse(const std::string& msg) {
  OnError(msg);
  return false;
}

// Without an instance later requests are refused, and without a callback late answers reach
// nobody. Clearing `isInitialized` allows a new `InitializeAdapter`. The saved payload, the
// account ids and the pending purchases are kept.
void SamsungPurchaseAdapter::Dispose() {
  Log::Info("@kro SamsungPurchaseAdapter Dispose");
  MonoSingleton::Dispose();
  _callback = nullptr;
  iapInstance = nullptr;
  isInitialized = false;
}

// Defined in this source file, so it can be instantiated for callers here alone; a caller
// elsewhere would not link.
template <class... Args>
bool SamsungPurchaseAdapter::Request(const char* javaMethod, const Args&... args) {
  if (!iapInstance) return OnErrorFalse("Android Context not initialized correctly.");
  const bool accepted = platform::GuardedJavaCall(
      kJavaFailure, [&] { return iapInstance->Call<bool>(javaMethod, args...); }, engine::LogType::Warning);
  // `OnErrorFalse` runs only when the call yields false, and adds the Java method's name to the
  // log.
  return accepted || OnErrorFalse(std::string(javaMethod) + " returned false");
}

// A second call without a `Dispose` in between is refused, and the first callback stays in use.
void SamsungPurchaseAdapter::InitializeAdapter(const std::string& skus, Callback callback) {
  if (isInitialized) {
    OnError("InitializeSamsungAdapter Failed: Re-initialization");
    return;
  }
  OnLog("@kro InitializeSamsungAdapter \n skus=" + skus);
  _lastSku.clear();
  // Set before Java is asked for anything, so that the answers find their receiver.
  _callback = std::move(callback);
  {
    // These calls are not guarded, so a Java failure leaves the method. `init` gets the scene
    // object's name, to which the answers are addressed, before the instance is fetched. The block
    // drops the fragment reference once the instance is held.
    const platform::JavaRef fragment = platform::Service<platform::JavaBridge>().FindClass(kFragmentClass);
    fragment->Call("init", sceneObject().name);
    iapInstance = fragment->Call<platform::JavaRef>("getInstance");
  }
  // Reached only if the Java calls above succeeded, so after a failure the adapter can be
  // initialized again.
  isInitialized = true;
  // The mode is set before the first requests go out.
  SetOperationMode(OperationMode::OPERATION_MODE_PRODUCTION);
  GetProductsDetails(skus);
  GetOwnedList(ItemType::item);
}

// The mode travels as its name, such as "OPERATION_MODE_PRODUCTION", not as a number.
void SamsungPurchaseAdapter::SetOperationMode(OperationMode mode) {
  if (!iapInstance) {
    OnError("Android Context not initialized correctly.");
    return;
  }
  platform::GuardedJavaCall(
      kJavaFailure,
      [&] {
        iapInstance->Call("setOperationMode", reflect::NameOf(mode));
        // The Java method's answer is not read, so reaching this line is what counts as success
        // for the guard.
        return true;
      },
      engine::LogType::Warning);
}

// Does not use `Request`, because no accepted-or-refused answer is read from Java. `itemIDs` is
// one text, which `SamsungStore` joins with commas.
void SamsungPurchaseAdapter::GetProductsDetails(const std::string& itemIDs, OnGetProductsEvent) {
  OnLog("[Operation] GetProductsDetails");
  if (!iapInstance) {
    OnError("Android Context not initialized correctly.");
    return;
  }
  platform::GuardedJavaCall(
      kJavaFailure,
      [&] {
        iapInstance->Call("getProductDetails", itemIDs);
        return true;
      },
      engine::LogType::Warning);
}

// Asks for one kind of item, passed by name, for example "item". The list itself arrives in
// `OnGetOwnedProducts`.
bool SamsungPurchaseAdapter::GetOwnedList(ItemType itemType, OnGetOwenedListEvent) {
  OnLog("[Operation] GetOwnedList");
  return Request("getOwnedList", reflect::NameOf(itemType));
}

bool SamsungPurchaseAdapter::StartPayment(const std::string& product,
                                          const std::optional<std::string>& developerPayload, OnPaymentEvent) {
  OnLog("[Operation] StartPayment " + product + ", developerPayload(pid)=" + developerPayload.value_or("") +
        ", accountId=" + obfuscatedAccountId);
  // Java is not given the payload, so this field is its only keeper until `OnPayment` fills it
  // into the receipt. An absent payload clears the former one, which would otherwise end up in
  // this purchase. Both fields are set before the request so that they are ready for its answer.
  savedPassthroughParam = developerPayload.value_or("");
  _lastSku = product;
  return Request("startPayment", product, obfuscatedAccountId, obfuscatedProfileId);
}

bool SamsungPurchaseAdapter::ConsumePurchasedItems(const std::string& purchaseIDs, OnConsumeEvent) {
  OnLog("[Operation] ConsumePurchasedItems");
  return Request("consumePurchasedItems", purchaseIDs);
}

bool SamsungPurchaseAdapter::AcknowledgePurchases(const std::string& purchaseIDs, OnAcknowledgeEvent) {
  OnLog("[Operation] AcknowledgePurchases");
  return Request("acknowledgePurchases", purchaseIDs);
}

bool SamsungPurchaseAdapter::GetPromotionEligibility(const std::string& itemIDs, OnGetPromotionEligibilityEvent) {
  OnLog("[Operation] GetPromotionEligibility");
  return Request("getPromotionEligibility", itemIDs);
}

// An absent id falls back on the stored one, while an id given as empty text is sent as it is.
bool SamsungPurchaseAdapter::ChangeSubscriptionPlan(const std::string& oldItemID, const std::string& newItemID,
                                                    ProrationMode prorationMode,
                                                    const std::optional<std::string>& accountId,
                                                    const std::optional<std::string>& profileId,
                                                    OnChangeSubscriptionPlanEvent) {
  OnLog("[Operation] ChangeSubscriptionPlan");
  return Request("changeSubscriptionPlan", oldItemID, newItemID, reflect::NameOf(prorationMode),
                 accountId.value_or(obfuscatedAccountId), profileId.value_or(obfuscatedProfileId));
}

void SamsungPurchaseAdapter::ConfirmAllPendingPurchase() {
  // The list has no value until an owned-items answer without an error has arrived.
  if (!isInitialized || !_pendingPurchases) return;
  // Walks a copy, so the loop stays valid if the callback's work leads to `_pendingPurchases`
  // being replaced.
  for (const OwnedProductVo& item : std::vector(*_pendingPurchases)) {
    // The package did not ask for these consumes: unless it hears of them, it keeps their payments open.
    if (ConsumePurchasedItems(item.mPurchaseId) && _callback) _callback->OnTransactionFinished(item.mPurchaseId);
  }
}

// Maps Java's number to the package's reason. Any number can be cast here, and one without a case,
// such as -1008 or an unknown code, becomes `Unknown`. Code 1, also the default of `ErrorVo`,
// becomes `UserCancelled`.
PurchaseFailureReason SamsungPurchaseAdapter::CheckPurchaseFailureReason(int32_t responseCode) {
  switch (static_cast<ResponseCode>(responseCode)) {
    case ResponseCode::IAP_PAYMENT_IS_CANCELED: return PurchaseFailureReason::UserCancelled;
    case ResponseCode::IAP_ERROR_NOT_AVAILABLE_SHOP:
    case ResponseCode::IAP_ERROR_NOT_EXIST_LOCAL_PRICE: return PurchaseFailureReason::PurchasingUnavailable;
    case ResponseCode::IAP_ERROR_ITEM_GROUP_DOES_NOT_EXIST:
    case ResponseCode::IAP_ERROR_PRODUCT_DOES_NOT_EXIST: return PurchaseFailureReason::ProductUnavailable;
    case ResponseCode::IAP_ERROR_ALREADY_PURCHASED: return PurchaseFailureReason::ExistingPurchasePending;
    default: return PurchaseFailureReason::Unknown;
  }
}

}  // namespace shell
