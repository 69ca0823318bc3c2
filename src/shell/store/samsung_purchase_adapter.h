// The bridge to Samsung in-app purchase: calls on the Java fragment "SamsungIAPFragment", whose JSON answers arrive
// by message to this component's object, "SamsungPurchaseAdapter". Payments and the first owned item go to the
// purchasing package's store callback. This build registers no Samsung store, so nothing starts it. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "platform/java_bridge.h"
#include "platform/purchasing/store.h"
#include "shell/core/singleton.h"
#include "shell/store/samsung_records.h"

namespace shell {

// The answers' event types; the Java side's answers come as messages instead, so nothing raises them.
using OnGetOwenedListEvent = base::Callback<void(const OwnedProductList&)>;
using OnGetProductsEvent = base::Callback<void(const ProductInfoList&)>;
using OnPaymentEvent = base::Callback<void(const PurchasedInfo&)>;
using OnConsumeEvent = base::Callback<void(const ConsumedList&)>;
using OnAcknowledgeEvent = base::Callback<void(const AcknowledgeList&)>;
using OnGetPromotionEligibilityEvent = base::Callback<void(const PromotionEligibilityList&)>;
using OnChangeSubscriptionPlanEvent = base::Callback<void(const PurchasedInfo&)>;

class SamsungPurchaseAdapter final : public MonoSingleton<SamsungPurchaseAdapter> {
 public:
  enum class ResponseCode {
    IAP_ERROR_NONE = 0,
    IAP_PAYMENT_IS_CANCELED = 1,
    IAP_ERROR_INITIALIZATION = -1000,
    IAP_ERROR_NEED_APP_UPGRADE = -1001,
    IAP_ERROR_COMMON = -1002,
    IAP_ERROR_ALREADY_PURCHASED = -1003,
    IAP_ERROR_WHILE_RUNNING = -1004,
    IAP_ERROR_PRODUCT_DOES_NOT_EXIST = -1005,
    IAP_ERROR_CONFIRM_INBOX = -1006,
    IAP_ERROR_ITEM_GROUP_DOES_NOT_EXIST = -1007,
    IAP_ERROR_NETWORK_NOT_AVAILABLE = -1008,
    IAP_ERROR_IOEXCEPTION_ERROR = -1009,
    IAP_ERROR_SOCKET_TIMEOUT = -1010,
    IAP_ERROR_CONNECT_TIMEOUT = -1011,
    IAP_ERROR_NOT_EXIST_LOCAL_PRICE = -1012,
    IAP_ERROR_NOT_AVAILABLE_SHOP = -1013,
    IAP_ERROR_INVALID_ACCESS_TOKEN = -1015,
  };
  enum class TestResult { Success, Failure };

  static constexpr const char* kFragmentClass = "com.samsung.android.sdk.iap.lib.activity.SamsungIAPFragment";
  using Callback = std::shared_ptr<platform::purchasing::StoreCallback>;

  void Dispose() override;

  // Once: the Java side is made ready, then asked for the products and the owned items. Java's failures reach the
  // caller.
  void InitializeAdapter(const std::string& skus, Callback callback);
  void DisposeAdapter() {}

  // Each answers false, with a log line, when the Java side is not ready or refuses.
  void GetProductsDetails(const std::string& itemIDs, OnGetProductsEvent listener = nullptr);
  bool GetOwnedList(ItemType itemType, OnGetOwenedListEvent listener = nullptr);
  bool StartPayment(const std::string& product, const std::optional<std::string>& developerPayload,
                    OnPaymentEvent listener = nullptr);
  bool ConsumePurchasedItems(const std::string& purchaseIDs, OnConsumeEvent listener = nullptr);
  bool AcknowledgePurchases(const std::string& purchaseIDs, OnAcknowledgeEvent listener = nullptr);
  bool GetPromotionEligibility(const std::string& itemIDs, OnGetPromotionEligibilityEvent listener = nullptr);
  bool ChangeSubscriptionPlan(const std::string& oldItemID, const std::string& newItemID, ProrationMode prorationMode,
                              const std::optional<std::string>& accountId, const std::optional<std::string>& profileId,
                              OnChangeSubscriptionPlanEvent listener = nullptr);
  void SetObfuscatedAccountId(const std::optional<std::string>& accountId) {
    obfuscatedAccountId = accountId.value_or("");
  }
  void SetObfuscatedProfileId(const std::optional<std::string>& profileId) {
    obfuscatedProfileId = profileId.value_or("");
  }
  // Consumes every owned item of the last owned-list answer.
  void ConfirmAllPendingPurchase();

  static void OnLog(const std::string& msg);
  static void OnError(const std::string& msg);
  static bool OnErrorFalse(const std::string& msg);
  static platform::purchasing::PurchaseFailureReason CheckPurchaseFailureReason(int32_t responseCode);

  // The Java side's answers, each a JSON text.
  void OnGetProductsDetails(const std::optional<std::string>& json);
  void OnGetOwnedProducts(const std::optional<std::string>& json);
  void OnPayment(const std::optional<std::string>& json);
  void OnConsumePurchasedItems(const std::optional<std::string>& json);
  void OnAcknowledgePurchases(const std::optional<std::string>& json);
  void OnGetPromotionEligibility(const std::optional<std::string>& json);
  void OnChangeSubscriptionPlan(const std::optional<std::string>& json);

  platform::JavaRef iapInstance;
  std::string _lastSku;
  bool isInitialized = false;
  bool prodBuild = true;
  TestResult testPurchaseResult = TestResult::Success;
  std::string savedPassthroughParam;
  std::string obfuscatedAccountId;
  std::string obfuscatedProfileId;
  std::optional<std::vector<OwnedProductVo>> _pendingPurchases;

 private:
  void SetOperationMode(OperationMode mode);
  // The Java instance's answer to a request, false when it cannot be asked.
  template <class... Args>
  bool Request(const char* javaMethod, const Args&... args);

  Callback _callback;
};

}  // namespace shell
