// The shell's one door to the device and the outside services. Creating it starts every SDK in a fixed order; then it
// passes the platform interface's calls to the device implementation, serves the shell's own managers (crash reports,
// analytics events, device ids, the help desk, the install referrer, the event-collector send) and gives scripts
// attribution, analytics and push messages, sharing, camera capture, device facts and a few engine utilities.
// Main thread only, but for the collector send; SDK answers that come on other threads are handed over first.
//
// Its source is split by concern: sdk_manager.cpp (the core), sdk_manager_startup.cpp, sdk_manager_platform.cpp
// (the interface's forwards), sdk_manager_attribution.cpp, sdk_manager_push.cpp, sdk_manager_device.cpp (device
// facts and utilities), sdk_manager_capture.cpp (camera, textures, audio), sdk_manager_share.cpp and
// sdk_manager_purchase.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/geometry.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/share_sheet.h"
#include "shell/core/facade_core.h"
#include "shell/core/singleton.h"
#include "shell/facade/isdk_manager.h"

namespace shell {

class SDKManager final : public MonoSingleton<SDKManager>, public ISDKManager, public FacadeCore {
 public:
  using AdidCallback = base::Callback<void(const std::string&)>;
  using AttributionCallback = base::Callback<void(const std::optional<platform::AttributionRecord>&)>;
  using ShareCallback = base::Callback<void(int result, const std::string& target)>;
  using AudioChangedCallback = base::Callback<void(bool deviceWasChanged)>;

  // The state of the class rather than of the instance. It is a slot.
  struct Statics {
    bool firebaseInitialized = false;  // Once the analytics service is ready.
    std::optional<std::string> ReferrerJson;
    bool _isAdjustInitialized = false;  // Once the attribution service is started.
    std::string _adid;
    AttributionCallback onAdjustAttrChanged;
    std::string _gpsAdid;
    std::string _idfa;  // Only iOS has one.
    std::optional<platform::AttributionRecord> _attr;
  };
  static Statics& statics() { return engine::Slot<Statics>(); }

  // Starts every SDK; see sdk_manager_startup.cpp for the order.
  void Init() override;
  void Dispose() override;

  ISDKManager& PlatformSDKManager() const { return *_sdkManager; }

  // Core services.
  std::string GetAdid() override;
  void GetAdidCallback(AdidCallback callback);
  std::string GetUUID() override;
  bool HasPackage(const std::string& pageName) override;
  void FirebaseLogEvent(const std::string& eventName, const std::optional<std::string>& paramName,
                        const std::string& paramValue) override;
  void SendSplunkRecordV2(const std::string& jsonRecordData, const std::string& token, const std::string& url) override;
  void SetReferrerJson(const std::string& json) override { statics().ReferrerJson = json; }
  void EndConnectGPInstallReferrer() override {}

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

  // Attribution. The service starts only when a script calls `InitAdjust`; `environment` is 0 for the sandbox and 1
  // for production, `logLevel` from 1 (verbose) to 7 (suppress).
  void InitAdjust(const std::string& appToken, int environment, int logLevel);
  // Null until the service has answered; asks it when it runs.
  std::optional<platform::AttributionRecord> GetAdjustAttribution();
  void GetAdjustAttrCallback(AttributionCallback callback);
  void AddAdjustAttrChangedListener(AttributionCallback callback) {
    statics().onAdjustAttrChanged = std::move(callback);
  }
  void AttributionChangedCallback(const platform::AttributionRecord& attributionData);
  void LogCallBack(const std::string& msg);
  // At once with a cached id, else once the attribution SDK has answered.
  void GetGoogleAdId(AdidCallback onDeviceIdsRead);
  std::string GetIdfa() { return statics()._idfa; }

  // Analytics and push messages. The analytics events are dropped until the service is ready.
  void RegisterFCMListener();
  void UnRegisterFCMListener();
  void FirebaseLogLogin();
  void FirebaseLogSignUpFb();

  // Device facts and utilities.
  void QuitApp();
  int GetStoreChannelId();
  std::string GetStoreChannelName();
  bool IsAmazon();
  int64_t GetTotalDiskSpace();
  int64_t GetFreeDiskSpace();
  int GetUsedMemory();
  std::string GetIMEI();
  void DebugString(const std::string& str);
  void DebugInt(int num);
  void DebugBoolean(bool isOn);
  void FetchAgeSignalData(bool isTestMode, int testOption);
  std::string GetAgeSignalData();
  void HalvaneOpenUrl(const std::optional<std::string>& url);
  bool SupportAstc(engine::TextureFormat format);
  void CopyToClipboard(const std::string& copy);
  void SetGpuTimeSlice(int ms);
  void ClearActiveParticles();
  // In pixels; 0 without a soft keyboard, and whenever the Java side fails.
  int GetKeyBoardHeight();

  // Camera capture and sound devices.
  std::shared_ptr<engine::Texture> CaptureCamera(engine::Camera& camera, engine::Vector2 size, engine::Rect rect);
  void SaveTexture(const std::shared_ptr<engine::Texture>& texture, const std::optional<std::string>& filePath);
  void InitializeAudioConfigChanged(AudioChangedCallback callBack);
  void RemoveAudioConfigEvent();

  // Sharing. Results reach the share callback on the main thread: the sheet's 0 unknown, 1 shared, 2 not shared
  // with the app it names; the link share's 0 shared, 1 cancelled, failed or posted, with no app.
  void SetShareCallBack(ShareCallback callback) { onShareCallBack = std::move(callback); }
  void ShareUrl(const std::string& url);
  void ShareImage(const std::string& filePath, const std::string& url, const std::string& target,
                  const std::string& text);

  // Members that this build keeps without effect.
  void GetIdfaCallback(const AdidCallback& /*callback*/) {}
  void RestorePurchases() {}
  void InitAptoideSecret(const std::string& /*signature*/) {}
  void InitAptoideCallbackDomain(const std::string& /*url*/) {}
  void HandlePurchaseResult(const std::string& /*resultJson*/) {}
  void ConnectGPInstallReferrer() {}
  void SendConsumeItemToUwp(const std::string& /*productid*/) {}
  void SendTokenToUWP(const std::string& /*token*/, const std::string& /*userid*/, const std::string& /*tokentts*/,
                      const AdidCallback& /*callback*/) {}

 private:
  // The start-up's steps that belong to other managers.
  void StartPurchaser();
  void DisposePurchaser();
  void StartFacebook();
  void StartNotificationChannels();
  void StartPushAndAnalytics();
  void OnAnalyticsDependencies(platform::DependencyStatus status);
  void RequestNotificationPermission();
  void RequestPushToken();
  void StartBusinessEvents();
  void StartScreenshotObserver();
  static void OnDeferredDeeplink(const std::string& deeplink);

  void ShareOnSheet(const platform::ShareContent& content);
  void ShareResultCallBack(int result, const std::string& shareTarget);
  void GetGoogleInstallReferrer() {}

  std::shared_ptr<ISDKManager> _sdkManager;
  bool _audioChangedRegister = false;
  AudioChangedCallback _audioChangedCallBack;
  base::Event<bool>::Listener _audioListener;
  ShareCallback onShareCallBack;
};

}  // namespace shell
