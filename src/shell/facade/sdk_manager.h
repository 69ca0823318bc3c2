// The shell's one door to the device and the outside services: the platform interface, whose calls it hands to the
// device implementation, and the core that the shell's own managers use (crash reports, analytics events, device ids,
// the help desk, the install referrer and the event-collector send). Main thread only, but for the collector send.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/core/facade_core.h"
#include "shell/core/singleton.h"
#include "shell/facade/isdk_manager.h"
#include "shell/facade/runtime_sdk_manager.h"
#include "shell/store/ihalvane_purchase.h"

namespace shell {

class SDKManager final : public MonoSingleton<SDKManager>, public ISDKManager, public FacadeCore {
 public:
  using AdidCallback = base::Callback<void(const std::string&)>;

  // The state of the class rather than of the instance. It is a slot.
  struct Statics {
    bool firebaseInitialized = false;  // Once the analytics service is ready.
    std::optional<std::string> ReferrerJson;
    bool _isAdjustInitialized = false;  // Once the attribution service is started.
    std::string _adid;
  };
  static Statics& statics() { return engine::Slot<Statics>(); }

  void Init() override;
  void Dispose() override;

  RuntimeSDKManager& PlatformSDKManager() const { return *_sdkManager; }

  // Core services.
  std::string GetAdid() override;
  void GetAdidCallback(AdidCallback callback);
  std::string GetUUID() override;
  bool HasPackage(const std::string& pageName);
  void FirebaseLogEvent(const std::string& eventName, const std::optional<std::string>& paramName,
                        const std::string& paramValue) override;
  void SendSplunkRecordV2(const std::string& jsonRecordData, const std::string& token, const std::string& url) override;
  void EndConnectGPInstallReferrer() {}

  // The platform interface. Each frame steps the device implementation too.
  void Update() override;
  void FirebaseSetUserId(const std::string& userId) override;
  void FirebaseSetCustomKey(const std::string& key, const std::string& value) override;
  void FirebaseCrashLog(const std::string& exStr) override;
  void FirebaseCrashLogException(const std::exception& ex) override;
  void FirebaseSetConsent(bool arg1, bool arg2, bool arg3, bool arg4) override;
  void InitHelpShift() override;
  void HelpShiftLogin(const std::string& identifier, const std::string& username, const std::string& email) override;
  void CustomHelpShiftShowFaQs(const std::string& tags, const std::optional<StringMap>& metaData) override;
  void CustomHelpShiftShowConversation(const std::string& tags, const std::optional<StringMap>& metaData,
                                       const std::optional<std::string>& prefillText) override;
  void TrackSimpleEvent(const std::string& eventToken) override;
  void TrackRevenueEvent(const std::string& eventToken, double amount, const std::string& currency,
                         const std::optional<StringMap>& keyValuePairs) override;
  void TrackCallbackEvent(const std::string& eventToken, const std::optional<StringMap>& keyValuePairs) override;
  void TrackPartnerEvent(const std::string& eventToken, const std::optional<StringMap>& keyValuePairs) override;
  void AdjustSetDMA(bool arg1, bool arg2, bool arg3) override;
  void AddGlobalCallbackParameter(const std::string& key, const std::optional<std::string>& value) override;
  void RemoveGlobalCallbackParameters() override;
  void AddGlobalPartnerParameter(const std::string& key, const std::optional<std::string>& value) override;
  void RemoveGlobalPartnerParameters() override;
  void AppleLoginInit() override;
  void AppleLogin(AppleLoginCallback callback) override;
  void AppleLogout() override;
  bool IsPlatformSupportedAppleLogin() override;
  bool IsAppleLogin() override;
  void CheckCredentialStatusForUserId(const std::string& appleUserId) override;
  int32_t GetATTrackingStatus() override;
  void RequestATTrackingAuth() override;
  // From any thread. Leaves in a later frame, in the order of the calls.
  void SendSplunkRecordV2(const std::optional<StringMap>& header, const std::string& jsonRecordData,
                          OnRequestFinishedDelegate finishedCallback, const std::string& token,
                          const std::string& url) override;
  std::string GetStorefrontCountry() override;
  std::string GetStorefrontId() override;
  void SetFBATE(bool enable) override;
  std::string GetInternalBuildNumber() override;

  // Purchases, each handed to the purchaser as it stands.
  void AddProducts(const std::vector<std::string>& products, uint32_t productType);
  void InitializeStoreIAP(PayCallback payCallback);
  void Buy(const std::string& product, const std::string& productId);
  void ConfirmPendingPurchase(const std::string& productId);
  void QueryAllPendingPurchase();
  void ConfirmAllPendingPurchase();
  std::optional<std::string> GetLocalizedPriceById(const std::string& productId);
  float GetLocalizedPriceNumById(const std::string& productId);
  std::optional<ProductMetadata> GetLocalizedProductInfoById(const std::string& productId);
  std::optional<std::string> GetIsoCurrencyCodeById(const std::string& productId);
  void InitPurchaserGUID(const std::string& guid);

 private:
  void CreatePurchaser();

  std::shared_ptr<RuntimeSDKManager> _sdkManager;
  std::shared_ptr<IHalvanePurchase> _purchaser;
};

}  // namespace shell
