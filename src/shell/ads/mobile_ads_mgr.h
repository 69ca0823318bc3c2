// The rewarded-video ads that Lua shows: it initialises the provider, loads an ad unit once at a time, stamps Lua's
// placement on the events of a shown ad, reports the show's events to analytics as "RewardVideo" and hands every event
// to Lua, either through the events themselves or through the functions that Lua registers by event name. Lua is
// called on the main thread only. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "reflect/value.h"
#include "shell/ads/ad_provider.h"
#include "shell/ads/video_ad_config.h"
#include "shell/core/singleton.h"

namespace shell {

class CSMobileAdsMgr final : public MonoSingleton<CSMobileAdsMgr> {
 public:
  using Unit = IAdProvider::Unit;
  using InitCallback = base::Callback<void(bool success, const std::string& message)>;
  using ProviderFactory = std::shared_ptr<IAdProvider> (*)();

  // What `Initialize` makes: the ads SDK's provider, unless a development build picks another. It is a slot.
  static ProviderFactory& providerFactory();

  void Initialize();
  bool IsInitialized() const { return _adProvider && _adProvider->IsInitialized(); }
  bool IsInitializing() const { return _isInitializing; }
  void SetLuaAdInfo(const std::optional<std::string>& posId, const std::optional<std::string>& placement);

  // Runs in a later frame, queued to the main thread. A unit that is loading or loaded is not loaded again.
  void LoadRdAd(const Unit& adUnitId, const std::optional<std::string>& customData);
  bool IsRdAdLoaded(const Unit& adUnitId) const;
  bool CanShowRdAd(const Unit& adUnitId) const;
  void ShowRdAd(const Unit& adUnitId);
  void DestroyAd(const Unit& adUnitId);
  void DestroyAllAds();
  std::string GetAdResponseInfo(const Unit& adUnitId) const;
  void SetAdVolume(float volume);
  void SetCallbackOnMainThread(bool isOnMainThread);

  bool CanRequestAds() const;
  int GetConsentStatus() const;
  bool IsConsentGathered() const;
  bool IsConsentFormAvailable() const;
  void ShowPrivacyOptionsForm(IAdProvider::ConsentFormDone onComplete);
  void ResetConsentInformation();
  void UpdateConsentInformation();
  void ShowDebugInspector();

  // One function per event name, which is compared after lower-casing; keys are kept as given.
  void RegisterLuaCallback(const std::optional<std::string>& eventType, const reflect::Value& luaCallback);
  void UnregisterLuaCallback(const std::optional<std::string>& eventType);
  // Also drops every listener of the consent and initialisation events.
  void UnregisterAllLuaCallbacks();
  bool HasLuaCallback(const std::optional<std::string>& eventType) const;
  // Adds one more listener each time; it does not hear a result that came before.
  void RegisterInitCallback(InitCallback luaCallback);

  void PrintAdStates() const;

  static void LoadVideoRdAd(const Unit& adUnitId, const std::optional<std::string>& customData);
  static void ShowVideoRdAd(const Unit& adUnitId);
  static bool IsVideoRdAdLoaded(const Unit& adUnitId);
  static bool CanShowVideoRdAd(const Unit& adUnitId);
  static void SetVideoAdVolume(float volume);

  MobileAdEvent OnAdEarned;
  MobileAdEvent OnAdLoaded;
  MobileAdEvent OnAdLoadFailed;
  MobileAdEvent OnAdClosed;
  MobileAdEvent OnAdClicked;
  MobileAdEvent OnAdPaid;
  MobileAdEvent OnAdImpressionRecorded;
  MobileAdEvent OnAdFullScreenContentOpened;
  MobileAdEvent OnAdFullScreenContentFailed;
  base::Event<bool> OnConsentStatusChanged;              // (canRequestAds)
  base::Event<const std::string&> OnConsentError;        // (message)
  base::Event<int, const std::string&> OnGatherConsent;  // (1 consent given, else 0; message)
  base::Event<bool, const std::string&> OnInitialized;   // (success, message)

  std::optional<std::string> luaPmId;
  std::optional<std::string> luaPlacement;

 protected:
  void OnDestroy() override;

 private:
  void InitializeAdProvider();
  std::string GetProviderName() const;
  // `handle(manager, arguments...)` hears the provider's event while the manager lives.
  template <class... Args, class F>
  void Subscribe(base::Event<Args...>& event, F handle);

  void Loaded(MobileAdEventArgs& e);
  void LoadFailed(MobileAdEventArgs& e);
  // Reports the action to analytics, stamps Lua's placement on the record and raises `event`.
  void ShowEvent(MobileAdEvent& event, const std::string& action, MobileAdEventArgs& e);

  // Only while preloading is on.
  void RetryLoadRdAd(const std::string& adUnitId);
  engine::Routine CoroutineLoadRdAd(std::string adUnitId, float delaySec);

  // The event that a lower-cased type names, or null.
  MobileAdEvent* EventNamed(const std::string& eventType);
  void LogDebug(const std::string& text) const;

  std::shared_ptr<VideoAdConfig> _adConfig = std::make_shared<VideoAdConfig>();
  std::shared_ptr<IAdProvider> _adProvider;
  std::map<std::string, bool> _adLoadStates;  // True while a load of the unit is under way.
  std::map<std::string, int> _adRetryCounts;
  bool _isInitializing = false;
  std::map<std::string, MobileAdEventHandler> _luaCallbacks;
};

}  // namespace shell
