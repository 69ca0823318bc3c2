// The bridge to the Aptoide billing adapter on the Android side: static calls on "com.appcoins.AppCoinsAdapter", and
// its JSON answers by message to this component's object, "AptoidePurchaseAdapter". What the answers tell goes to the
// purchasing package's store callback. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/java_bridge.h"
#include "platform/purchasing/store.h"
#include "shell/core/singleton.h"
#include "shell/store/aptoide_records.h"
#include "shell/store/ihalvane_purchase.h"

namespace shell {

class AptoidePurchaseAdapter final : public MonoSingleton<AptoidePurchaseAdapter>, public IHalvaneStoreExtensions {
 public:
  enum class ResponseCode {
    OK = 0,
    USER_CANCELED = 1,
    SERVICE_UNAVAILABLE = 2,
    BILLING_UNAVAILABLE = 3,
    ITEM_UNAVAILABLE = 4,
    DEVELOPER_ERROR = 5,
    ERROR = 6,
    ITEM_ALREADY_OWNED = 7,
    ITEM_NOT_OWNED = 8,
  };

  static constexpr const char* kAdapterClass = "com.appcoins.AppCoinsAdapter";
  static constexpr const char* MSG_INITIAL_RESULT = "InitialResult";
  static constexpr const char* MSG_CONNECTION_LOST = "ConnectionLost";
  static constexpr const char* MSG_PRODUCTS_GET_RESULT = "ProductsGetResult";
  static constexpr const char* MSG_LAUNCH_BILLING_RESULT = "LaunchBillingResult";
  static constexpr const char* MSG_PRODUCTS_PAY_RESULT = "ProductsPayResult";
  static constexpr const char* MSG_PRODUCTS_CONSUME_RESULT = "ProductsConsumeResult";
  static constexpr const char* MSG_QUERY_PURCHASES_RESULT = "QueryPurchasesResult";

  using Callback = std::shared_ptr<platform::purchasing::StoreCallback>;

  // A new handle of the Java class.
  void Startup() override;
  void Dispose() override;

  // Sends "Initialize"; the adapter is initialized once the Android side answers that it is ready.
  void InitializeAdapter(const std::string& publicKey, const std::string& inappSkus, const std::string& subsSkus,
                         Callback callback);
  // Describes every id at a price of $0.01 without asking the Android side.
  void InitializeAdapterForFakeStore(const std::string& publicKey, const std::string& inappSkus,
                                     const std::string& subsSkus, Callback callback);
  void CallPurchase(const platform::purchasing::ProductDefinition& product, const std::string& developerPayload);
  void CallPurchaseSubscription(const platform::purchasing::ProductDefinition& product,
                                const std::string& developerPayload);
  void CallConsumePurchase(const std::string& token);
  void QueryAllPendingPurchase() override;
  void ConfirmAllPendingPurchase() override;

  // Every answer of the Android side.
  void OnMsgFromPlugin(const std::optional<std::string>& message);

  static platform::purchasing::PurchaseFailureReason CheckPurchaseFailureReason(int32_t responseCode);
  bool isCabInitialized();
  bool HasWallet();

  bool walletActivated = false;
  bool isInitialized = false;
  platform::JavaRef androidAdapterClass;
  std::string _lastSku;
  std::vector<Purchase> _pendingPurchases;

 private:
  void StartPay(const char* javaMethod, const platform::purchasing::ProductDefinition& product,
                const std::string& developerPayload);
  // A call on the Java class that can fail only into the log. Answers whether it reached the Java side.
  template <class... Args>
  bool CallJava(const char* method, const Args&... args);
  // Answers whether the consume reached the Java side.
  bool ConsumePurchase(const std::string& token);
  void ReportFirstPurchase(const PurchaseData& data);
  void ReportPurchaseFailure(const PurchaseData& data);
  void ReportNotInitialized(const std::string& productId);

  Callback _callback;
};

}  // namespace shell
