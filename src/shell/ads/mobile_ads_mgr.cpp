/*
 * Stands between the game's callers and one `IAdProvider`: calls go down to the provider, and its
 * events come back up with the manager as their sender. `_adLoadStates` marks the units whose load
 * is under way and `_adRetryCounts` counts the retries after failures, both by the unit id in the
 * records. A load sets the mark, either answer clears it, and a failure may schedule another load
 * after a growing delay. Until `Initialize` has made the provider, queries give false, 0 or a
 * fallback text, and showing a named unit is reported as failed.
 */
#include "shell/ads/mobile_ads_mgr.h"

#include "base/format.h"
#include "engine/system/main_thread.h"
#include "shell/ads/ad_reports.h"
#include "shell/ads/admob_ad_provider.h"

namespace shell {
namespace {

// Holds the replaceable factory in an engine slot; unless another is assigned, it makes the AdMob
// provider.
struct Factory {
  CSMobileAdsMgr::ProviderFactory make = [] {
    return std::shared_ptr<IAdProvider>(std::make_shared<AdMobAdProvider>());
  };
};

bool IsGiven(const CSMobileAdsMgr::Unit& adUnitId) { return adUnitId && !adUnitId->empty(); }

}  // namespace

// Returns a reference so that another factory can be assigned. That has to happen before
// `Initialize`, which is when the factory is called.
CSMobileAdsMgr::ProviderFactory& CSMobileAdsMgr::providerFactory() { return engine::Slot<Factory>().make; }

void CSMobileAdsMgr::Initialize() {
  if (IsInitialized() || _isInitializing) return;
  _isInitializing = true;
  // A mark left over from an earlier attempt would make `LoadRdAd` skip its unit.
  _adLoadStates.clear();
  _adRetryCounts.clear();
  _adConfig = std::make_shared<VideoAdConfig>();
  try {
    InitializeAdProvider();
  } catch (...) {
    // Needed only for a throw; otherwise the provider's `OnInitialized` lowers the flag.
    _isInitializing = false;
    throw;
  }
}

template <class... Args, class F>
void CSMobileAdsMgr::Subscribe(base::Event<Args...>& event, F handle) {
  // The handle is tested at each event, so one that arrives after the manager is gone is dropped.
  // The handler gets the manager as its first argument and needs no capture of its own.
  event.Add([self = Handle<CSMobileAdsMgr>(this), handle](Args... args) {
    if (self) handle(*self, args...);
  });
}

void CSMobileAdsMgr::InitializeAdProvider() {
  using M = CSMobileAdsMgr;
  using E = MobileAdEventArgs;
  // Create, subscribe, then initialize: a provider may raise `OnInitialized` inside its
  // `Initialize`, as the fake one does, and a later subscription would miss it.
  _adProvider = providerFactory()();
  IAdProvider& provider = *_adProvider;
  Subscribe(provider.OnInitialized, [](M& self, bool success, const std::string& message) {
    // Lowered on success and failure alike, and before listeners hear of it.
    self._isInitializing = false;
    self.OnInitialized.Raise(success, message);
  });
  Subscribe(provider.OnAdEarned,
            [](M& self, reflect::Object&, E& e) { self.ShowEvent(self.OnAdEarned, "onEarned", e); });
  Subscribe(provider.OnAdLoaded, [](M& self, reflect::Object&, E& e) { self.Loaded(e); });
  Subscribe(provider.OnAdLoadFailed, [](M& self, reflect::Object&, E& e) { self.LoadFailed(e); });
  Subscribe(provider.OnAdClosed,
            [](M& self, reflect::Object&, E& e) { self.ShowEvent(self.OnAdClosed, "onClosed", e); });
  Subscribe(provider.OnAdClicked,
            [](M& self, reflect::Object&, E& e) { self.ShowEvent(self.OnAdClicked, "onClicked", e); });
  Subscribe(provider.OnAdPaid, [](M& self, reflect::Object&, E& e) { self.ShowEvent(self.OnAdPaid, "onPaid", e); });
  Subscribe(provider.OnAdImpressionRecorded,
            [](M& self, reflect::Object&, E& e) { self.ShowEvent(self.OnAdImpressionRecorded, "onImpression", e); });
  // Does the work of `ShowEvent` itself because it logs more: the adapter, the `luaPmId` and the
  // placement follow as separate events, with an empty text for an absent value.
  Subscribe(provider.OnAdFullScreenContentOpened, [](M& self, reflect::Object&, E& e) {
    LogRewardVideo("action", "onOpened");
    LogRewardVideo("adapter", e.AdapterName.value_or(""));
    LogRewardVideo("pmid", self.luaPmId.value_or(""));
    LogRewardVideo("placement", self.luaPlacement.value_or(""));
    e.PmId = self.luaPmId;
    e.Placement = self.luaPlacement;
    self.OnAdFullScreenContentOpened.Raise(self, e);
  });
  Subscribe(provider.OnAdFullScreenContentFailed,
            [](M& self, reflect::Object&, E& e) { self.ShowEvent(self.OnAdFullScreenContentFailed, "onFailed", e); });
  Subscribe(provider.OnGatherConsent,
            [](M& self, int status, const std::string& message) { self.OnGatherConsent.Raise(status, message); });
  Subscribe(provider.OnConsentStatusChanged,
            [](M& self, bool canRequestAds) { self.OnConsentStatusChanged.Raise(canRequestAds); });
  Subscribe(provider.OnConsentError, [](M& self, const std::string& message) { self.OnConsentError.Raise(message); });
  provider.Initialize(_adConfig);
}

void CSMobileAdsMgr::Loaded(MobileAdEventArgs& e) {
  _adLoadStates[e.AdUnitId] = false;
  // A success ends the row of failures, so the next one starts again with the shortest delay.
  _adRetryCounts[e.AdUnitId] = 0;
  OnAdLoaded.Raise(*this, e);
}

void CSMobileAdsMgr::LoadFailed(MobileAdEventArgs& e) {
  // Cleared first: with the mark still set, neither the scheduled retry nor a listener's own load
  // would get through `LoadRdAd`.
  _adLoadStates[e.AdUnitId] = false;
  RetryLoadRdAd(e.AdUnitId);
  OnAdLoadFailed.Raise(*this, e);
}

// Stamps the record with the values of the latest `SetLuaAdInfo` at the time of the event, then
// passes it on. The caller therefore sets them before it shows the ad.
void CSMobileAdsMgr::ShowEvent(MobileAdEvent& event, const std::string& action, MobileAdEventArgs& e) {
  LogRewardVideo("action", action);
  e.PmId = luaPmId;
  e.Placement = luaPlacement;
  event.Raise(*this, e);
}

void CSMobileAdsMgr::SetLuaAdInfo(const std::optional<std::string>& posId,
                                  const std::optional<std::string>& placement) {
  luaPmId = posId;
  luaPlacement = placement;
}

// The work is posted, so the caller returns before anything is checked. Of two quick calls for one
// unit, the first sets the mark and the second stops at it. An absent or empty id is ignored here,
// not turned into the default unit.
void CSMobileAdsMgr::LoadRdAd(const Unit& adUnitId, const std::optional<std::string>& customData) {
  engine::MainThread::Post([self = Handle<CSMobileAdsMgr>(this), adUnitId, customData] {
    if (!self || !self->_adProvider || !IsGiven(adUnitId)) return;
    if (self->_adLoadStates[*adUnitId] || self->_adProvider->IsRdAdLoaded(adUnitId)) return;
    // Set before the provider is called, because it may answer inside that call; set afterwards,
    // the mark would stay up after the answer and block the unit.
    self->_adLoadStates[*adUnitId] = true;
    self->_adProvider->LoadRdAd(adUnitId, customData);
  });
}

bool CSMobileAdsMgr::IsRdAdLoaded(const Unit& adUnitId) const {
  return _adProvider && _adProvider->IsRdAdLoaded(adUnitId);
}

bool CSMobileAdsMgr::CanShowRdAd(const Unit& adUnitId) const {
  return _adProvider && _adProvider->CanShowRdAd(adUnitId);
}

void CSMobileAdsMgr::ShowRdAd(const Unit& adUnitId) {
  if (!IsGiven(adUnitId)) return;
  if (CanShowRdAd(adUnitId)) {
    // Written before the show, so that a crash during the ad already carries its unit.
    SetAdCrashKey("rd_ad_show", *adUnitId);
    _adProvider->ShowRdAd(adUnitId);
    return;
  }
  // Raised by the manager itself, without the analytics event and the stamps that `ShowEvent`
  // adds. A missing provider ends here too.
  const auto failed = std::make_shared<MobileAdEventArgs>(*adUnitId, "广告无法展示");
  OnAdFullScreenContentFailed.Raise(*this, *failed);
}

void CSMobileAdsMgr::DestroyAd(const Unit& adUnitId) {
  if (!_adProvider) return;
  _adProvider->DestroyRdAd(adUnitId);
  // With no id there is no entry to forget; the provider has already taken the absent id as its
  // default unit.
  if (!adUnitId) return;
  // Forgetting the mark and the count lets the unit be loaded afresh, with its full number of
  // retries.
  _adLoadStates.erase(*adUnitId);
  _adRetryCounts.erase(*adUnitId);
}

void CSMobileAdsMgr::DestroyAllAds() {
  if (!_adProvider) return;
  _adProvider->DestroyAllAds();
  _adLoadStates.clear();
  _adRetryCounts.clear();
}

std::string CSMobileAdsMgr::GetAdResponseInfo(const Unit& adUnitId) const {
  return _adProvider ? _adProvider->GetAdResponseInfo(adUnitId) : "";
}

void CSMobileAdsMgr::SetAdVolume(float volume) {
  if (_adProvider) _adProvider->SetAdVolume(volume);
}

void CSMobileAdsMgr::SetCallbackOnMainThread(bool isOnMainThread) {
  if (_adProvider) _adProvider->SetCallbackOnMainThread(isOnMainThread);
}

bool CSMobileAdsMgr::CanRequestAds() const { return _adProvider && _adProvider->CanRequestAds(); }

int CSMobileAdsMgr::GetConsentStatus() const { return _adProvider ? _adProvider->GetConsentStatus() : 0; }

bool CSMobileAdsMgr::IsConsentGathered() const { return _adProvider && _adProvider->IsConsentGathered(); }

bool CSMobileAdsMgr::IsConsentFormAvailable() const { return _adProvider && _adProvider->IsConsentFormAvailable(); }

void CSMobileAdsMgr::ShowPrivacyOptionsForm(IAdProvider::ConsentFormDone onComplete) {
  if (_adProvider) _adProvider->ShowPrivacyOptionsForm(std::move(onComplete));
}

void CSMobileAdsMgr::ResetConsentInformation() {
  if (_adProvider) _adProvider->ResetConsentInformation();
}

void CSMobileAdsMgr::UpdateConsentInformation() {
  if (_adProvider) _adProvider->UpdateConsentInformation();
}

void CSMobileAdsMgr::ShowDebugInspector() {
  if (!_adProvider) return engine::Log::Warning("@ad [CSMobileAdsMgr] 广告提供者未初始化，无法打开 Ad Inspector");
  _adProvider->ShowDebugInspector();
}

void CSMobileAdsMgr::OnDestroy() {
  if (_adProvider) _adProvider->DestroyAllAds();
}

// An empty name from the provider counts as none.
std::string CSMobileAdsMgr::GetProviderName() const {
  const std::string name = _adProvider ? _adProvider->ProviderName() : "";
  return name.empty() ? "Unknown" : name;
}

// Each failure in a row waits two seconds longer: 2, 4, then 6. With a `MaxRetryCount` of 3 the
// fourth failure schedules nothing, until a successful load or a destroy resets the count. Without
// preloading there are no retries.
void CSMobileAdsMgr::RetryLoadRdAd(const std::string& adUnitId) {
  if (!VideoAdConfig::EnablePreload) return;
  // A unit not seen before is entered with 0; the reference lets the increment below reach the
  // map.
  int& retries = _adRetryCounts[adUnitId];
  if (retries >= _adConfig->MaxRetryCount) return;
  ++retries;
  LogDebug(base::Format("{0}: load of {1} again, try {2}", GetProviderName(), adUnitId, retries));
  StartRoutine(CoroutineLoadRdAd(adUnitId, 2.0f * static_cast<float>(retries)));
}

// The id is taken by value because the coroutine goes on after the caller's string may be gone.
engine::Routine CSMobileAdsMgr::CoroutineLoadRdAd(std::string adUnitId, float delaySec) {
  co_await engine::Seconds{delaySec};
  // Passes through the usual checks again, so a retry does nothing if the unit has been loaded or
  // is loading by then. The custom data of the failed load is not repeated.
  LoadRdAd(adUnitId, std::nullopt);
}

// The loading mark comes from the manager and the loaded state from the provider. Only units with
// an entry in `_adLoadStates` are listed.
void CSMobileAdsMgr::PrintAdStates() const {
  for (const auto& [unit, loading] : _adLoadStates) {
    LogDebug(base::Format("{0}: loading={1}, loaded={2}", unit, loading, IsRdAdLoaded(unit)));
  }
}

void CSMobileAdsMgr::LogDebug(const std::string& text) const {
  if (VideoAdConfig::EnableLogging) engine::Log::Info("@ad [CSMobileAdsMgr] " + text);
}

// The static calls from here on forward to the single instance and follow the same rules as its
// methods.
void CSMobileAdsMgr::LoadVideoRdAd(const Unit& adUnitId, const std::optional<std::string>& customData) {
  Instance().LoadRdAd(adUnitId, customData);
}

void CSMobileAdsMgr::ShowVideoRdAd(const Unit& adUnitId) { Instance().ShowRdAd(adUnitId); }

bool CSMobileAdsMgr::IsVideoRdAdLoaded(const Unit& adUnitId) { return Instance().IsRdAdLoaded(adUnitId); }

bool CSMobileAdsMgr::CanShowVideoRdAd(const Unit& adUnitId) { return Instance().CanShowRdAd(adUnitId); }

void CSMobileAdsMgr::SetVideoAdVolume(float volume) { Instance().SetAdVolume(volume); }

}  // namespace shell
