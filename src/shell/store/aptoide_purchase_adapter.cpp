/*
 * Sends billing requests to a Java class and turns the JSON messages that come back into calls on
 * the store callback. Starting up finds the class, initializing sends the product ids, and a
 * successful initial answer sets the flag that payments, consumes and queries require. Failure
 * reports carry the remembered product id, so each payment records it before calling Java. Queried
 * purchases are kept as a list that a later confirmation consumes one by one.
 */
#include "shell/store/aptoide_purchase_adapter.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/system/log.h"
#include "platform/service.h"
#include "reflect/json.h"
#include "shell/core/shared_values.h"
#include "shell/store/secret_mask.h"

namespace shell {
namespace {

using engine::Log;
using platform::purchasing::ProductDefinition;
using platform::purchasing::ProductDescription;
using platform::purchasing::PurchaseFailureReason;

constexpr std::string_view kJavaFailure = "[AptoideAdapter] ";

}  // namespace

// Without a class handle nothing is sent and the answer is false. True means only that the call
// went through; what came of the request arrives later in OnMsgFromPlugin.
template <class... Args>
bool AptoidePurchaseAdapter::CallJava(const char* method, const Args&... args) {
  if (!androidAdapterClass) return false;
  return platform::GuardedJavaCall(kJavaFailure, [&] {
    androidAdapterClass->Call(method, args...);
    return true;
  });
}

void AptoidePurchaseAdapter::Startup() {
  MonoSingleton::Startup();
  androidAdapterClass = platform::GuardedJavaCall(
      kJavaFailure, [] { return platform::Service<platform::JavaBridge>().FindClass(kAdapterClass); });
}

void AptoidePurchaseAdapter::Dispose() {
  Log::Info("[AptoideAdapter] AptoidePurchaseAdapter Dispose");
  MonoSingleton::Dispose();
  // The Java side has to hear this before the handle is dropped below, since CallJava does nothing
  // without one. It is told only if it had reported itself ready.
  if (isInitialized) CallJava("Dispose");
  _callback = nullptr;
  androidAdapterClass = nullptr;
  isInitialized = false;
}

void AptoidePurchaseAdapter::InitializeAdapter(const std::string& publicKey, const std::string& inappSkus,
                                               const std::string& subsSkus, Callback callback) {
  // The latest start of the package hears the answers from here on, even when the Android side is not asked again:
  // it has taken the place of the start that an earlier callback belongs to.
  _callback = std::move(callback);
  if (isInitialized) {
    Log::Warning("[AptoideAdapter] InitializeAppCoinsAdapter Failed: Re-initialization");
    return;
  }
  Log::Info(
      base::Format("[AptoideAdapter] InitializeAppCoinsAdapter inappSkus=[{0}] subsSkus=[{1}]", inappSkus, subsSkus));
  // A failure that arrives before the next payment must not be reported under a product of the
  // previous session.
  _lastSku.clear();
  // The object name goes along because the Java side addresses its answers to it. The call does
  // not set isInitialized; only a MSG_INITIAL_RESULT message does.
  CallJava("Initialize", sceneObject().name, publicKey, inappSkus, subsSkus, engine::Slot<SharedValues>().DebugEnabled);
}

// Answers at once, from within the call: "a;b" yields two made-up products. isInitialized stays
// false, so a purchase started afterwards is reported as PurchasingUnavailable instead of reaching
// Java.
void AptoidePurchaseAdapter::InitializeAdapterForFakeStore(const std::string&, const std::string& inappSkus,
                                                           const std::string&, Callback callback) {
  if (isInitialized) {
    Log::Warning("[AptoideAdapter] InitializeAppCoinsAdapter Failed: Re-initialization");
    return;
  }
  _lastSku.clear();
  _callback = std::move(callback);
  std::vector<ProductDescription> products;
  for (const std::string& id : base::Split(inappSkus, ';')) {
    products.push_back({id, {"$0.01", "Fake title for " + id, "Fake description", "USD", 0.01}});
  }
  if (_callback) _callback->OnProductsRetrieved(products);
}

void AptoidePurchaseAdapter::CallPurchase(const ProductDefinition& product, const std::string& developerPayload) {
  StartPay("ProductsStartPay", product, developerPayload);
}

void AptoidePurchaseAdapter::CallPurchaseSubscription(const ProductDefinition& product,
                                                      const std::string& developerPayload) {
  StartPay("ProductsStartSubsPay", product, developerPayload);
}

void AptoidePurchaseAdapter::StartPay(const char* javaMethod, const ProductDefinition& product,
                                      const std::string& developerPayload) {
  if (!isInitialized) {
    ReportNotInitialized(product.storeSpecificId);
    return;
  }
  // Stored before the call, because ReportPurchaseFailure takes the product id from here and not
  // from the answer.
  _lastSku = product.storeSpecificId;
  CallJava(javaMethod, product.storeSpecificId, developerPayload);
}

void AptoidePurchaseAdapter::CallConsumePurchase(const std::string& token) { ConsumePurchase(token); }

// The answer to the consume itself comes later as MSG_PRODUCTS_CONSUME_RESULT, which is only
// logged. The true returned here therefore means sent, not consumed.
bool AptoidePurchaseAdapter::ConsumePurchase(const std::string& token) {
  if (!isInitialized) {
    // Only a token is known here, so the failure names the product remembered last, which may be
    // empty.
    ReportNotInitialized(_lastSku);
    return false;
  }
  const bool sent = CallJava("ProductsStartConsume", token);
  _lastSku.clear();
  return sent;
}

void AptoidePurchaseAdapter::ReportNotInitialized(const std::string& productId) {
  if (_callback) {
    _callback->OnPurchaseFailed(
        {productId, PurchaseFailureReason::PurchasingUnavailable, "AptoidePurchaseAdapter is not initialized."});
  }
}

void AptoidePurchaseAdapter::QueryAllPendingPurchase() {
  if (isInitialized) CallJava("QueryPurchases");
}

void AptoidePurchaseAdapter::ConfirmAllPendingPurchase() {
  // The loop runs over a copy, so a callback that leads to a new _pendingPurchases list cannot
  // invalidate the iteration.
  for (const Purchase& purchase : std::vector(_pendingPurchases)) {
    // The package did not ask for these consumes: unless it hears of them, it keeps their payments open.
    if (ConsumePurchase(purchase.token) && _callback) _callback->OnTransactionFinished(purchase.token);
  }
}

// Any number may come in: the enum's underlying type is int, so the cast is defined even for 42 or
// -1. Those, like OK, DEVELOPER_ERROR and ERROR, end in Unknown.
PurchaseFailureReason AptoidePurchaseAdapter::CheckPurchaseFailureReason(int32_t responseCode) {
  switch (static_cast<ResponseCode>(responseCode)) {
    case ResponseCode::USER_CANCELED: return PurchaseFailureReason::UserCancelled;
    case ResponseCode::SERVICE_UNAVAILABLE: return PurchaseFailureReason::PurchasingUnavailable;
    case ResponseCode::BILLING_UNAVAILABLE:
    case ResponseCode::ITEM_NOT_OWNED: return PurchaseFailureReason::ProductUnavailable;
    case ResponseCode::ITEM_UNAVAILABLE:
    case ResponseCode::ITEM_ALREADY_OWNED: return PurchaseFailureReason::ExistingPurchasePending;
    default: return PurchaseFailureReason::Unknown;
  }
}

// Asks the Java side for its own state, which is separate from the isInitialized flag kept here
// from messages.
bool AptoidePurchaseAdapter::isCabInitialized() {
  if (!androidAdapterClass) return false;
  return platform::GuardedJavaCall(kJavaFailure,
                                   [this] { return androidAdapterClass->Call<bool>("IsCabInitialized"); });
}

bool AptoidePurchaseAdapter::HasWallet() {
  if (!androidAdapterClass) return false;
  return platform::GuardedJavaCall(kJavaFailure, [this] { return androidAdapterClass->Call<bool>("HasWallet"); });
}

// Each message is told apart by its msg text, and at most one branch handles it. The raw text is
// masked before it is logged because it can hold purchase tokens. Text that cannot be read as a
// PurchaseData is dropped without a report to the callback.
void AptoidePurchaseAdapter::OnMsgFromPlugin(const std::optional<std::string>& message) {
  const std::string text = message.value_or("");
  Log::Info("[AptoideAdapter][OnMsgFromPlugin] 1 - raw message = " + MaskSecrets(text));
  PurchaseData data;
  try {
    data = reflect::FromJsonText<PurchaseData>(text);
  } catch (const std::exception&) {
    return;
  }

  const std::string& msg = data.msg;
  if (msg == MSG_INITIAL_RESULT) {
    // Follows the latest answer in both directions: a failed one also closes the adapter again for
    // payments, consumes and queries.
    isInitialized = data.succeed;
    if (data.succeed) return;
    Log::Warning("[AptoideAdapter][OnMsgFromPlugin] Failed to initialize billing service.");
    if (_callback) {
      _callback->OnSetupFailed(platform::purchasing::InitializationFailureReason::PurchasingUnavailable,
                               base::Format("{0} - {1}", msg, data.succeed));
    }
  } else if (msg == MSG_PRODUCTS_GET_RESULT) {
    if (!data.succeed || data.products.empty()) return;
    std::vector<ProductDescription> products;
    products.reserve(data.products.size());
    for (const AptoProduct& product : data.products) {
      // The cast comes before the division to keep the fraction: 4990000 micros become 4.99, where
      // integer division would give 4.
      products.push_back({product.sku,
                          {product.price, product.title, product.description, product.priceCurrencyCode,
                           static_cast<double>(product.priceAmountMicros) / 1'000'000}});
    }
    if (_callback) _callback->OnProductsRetrieved(products);
  } else if (msg == MSG_LAUNCH_BILLING_RESULT) {
    if (data.succeed) {
      Log::Info("[AptoideAdapter][OnMsgFromPlugin] Launched the billing flow.");
      // Success here means that the billing flow opened, not that anything was paid. The payment
      // has its own message, MSG_PRODUCTS_PAY_RESULT.
      walletActivated = true;
    } else {
      Log::Warning("[AptoideAdapter][OnMsgFromPlugin] Failed to launch billing flow.");
      ReportPurchaseFailure(data);
    }
  } else if (msg == MSG_PRODUCTS_PAY_RESULT) {
    // A success without purchases is treated as a failure, since ReportFirstPurchase reads the
    // first element and needs one to exist.
    if (data.succeed && !data.purchases.empty()) {
      Log::Info("[AptoideAdapter][OnMsgFromPlugin] Made the purchase successfully.");
      ReportFirstPurchase(data);
    } else {
      Log::Warning("[AptoideAdapter][OnMsgFromPlugin] Failed to make the purchase.");
      ReportPurchaseFailure(data);
    }
  } else if (msg == MSG_PRODUCTS_CONSUME_RESULT) {
    if (data.succeed) {
      Log::Info("[AptoideAdapter][OnMsgFromPlugin] Consumed the purchase sucesfully.");
    } else {
      Log::Warning("[AptoideAdapter][OnMsgFromPlugin] Failed to consume the purchase.");
    }
  } else if (msg == MSG_QUERY_PURCHASES_RESULT) {
    if (!data.succeed || data.purchases.empty()) return;
    Log::Info(base::Format("[AptoideAdapter] Query the purchase successfully. Total [{0}] pending purchases",
                           data.purchases.size()));
    ReportFirstPurchase(data);
    // The whole answer replaces the earlier list. The callback has heard of the first purchase
    // only, and ConfirmAllPendingPurchase later works through all of them.
    _pendingPurchases = data.purchases;
  } else if (msg == MSG_CONNECTION_LOST) {
    Log::Warning("[AptoideAdapter][OnMsgFromPlugin] MSG_CONNECTION_LOST");
  } else {
    Log::Info(base::Format("[AptoideAdapter][OnMsgFromPlugin] 3 - No 'msg' match. msg=[{0}] state=[{1}] ", msg,
                           data.succeed));
  }
}

// Needs at least one purchase in data; both callers check that. The product id is remembered here
// too, because a queried purchase may have had no StartPay in this session. The token is passed as
// the transaction id and returns as the argument of CallConsumePurchase.
void AptoidePurchaseAdapter::ReportFirstPurchase(const PurchaseData& data) {
  const Purchase& first = data.purchases.front();
  _lastSku = first.sku;
  if (_callback) _callback->OnPurchaseSucceeded(first.sku, reflect::ToJsonText(first), first.token);
}

// For a cancelled payment, response code 1 gives UserCancelled and the text "[ProductsPayResult]
// ErrorCode=1 Failed to make the purchase."
void AptoidePurchaseAdapter::ReportPurchaseFailure(const PurchaseData& data) {
  if (!_callback) return;
  _callback->OnPurchaseFailed(
      {_lastSku, CheckPurchaseFailureReason(data.responseCode),
       base::Format("[{0}] ErrorCode={1} Failed to make the purchase.", data.msg, data.responseCode)});
}

}  // namespace shell
