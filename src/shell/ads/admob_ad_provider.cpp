/*
 * Takes rewarded ads through the SDK: initialize, load, listen, show, destroy. A loaded ad is kept
 * in `_currentAds` under its resolved unit id until it is closed, destroyed or replaced by a new
 * load. Its load record is captured by the ad's listeners, so several later events hand out the
 * same object. The SDK's answers come back through `OnMainThread`, which drops them once the
 * provider is gone. Loading needs a finished initialization, and failures of load and show come
 * back as events, not as return values.
 */
#include "shell/ads/admob_ad_provider.h"

#include <algorithm>

#include "base/format.h"
#include "platform/service.h"
#include "shell/ads/ad_reports.h"

namespace shell {
namespace {

using platform::MobileAds;

constexpr std::string_view kAdapterPrefix = "com.google.ads.mediation.";

// Joins the adapters as "name=ready," with the common package prefix cut off:
// "com.google.ads.mediation.x.Adapter" is listed as "x.Adapter". Names without the prefix stay
// whole, the last comma stays too, and no adapters give an empty text.
std::string AdapterStatusText(const MobileAds::InitStatus& status) {
  std::string text;
  for (const auto& [className, ready] : status.adapters) {
    std::string name = className;
    if (name.starts_with(kAdapterPrefix)) name.erase(0, kAdapterPrefix.size());
    text += base::Format("{0}={1},", name, ready);
  }
  return text;
}

}  // namespace

AdMobAdProvider::AdMobAdProvider()
    : _ads(platform::Service<MobileAds>()),
      _consent(platform::Service<platform::Consent>()),
      _revenue(platform::Service<platform::AdRevenueTracker>()) {}

void AdMobAdProvider::SetCallbackOnMainThread(bool isOnMainThread) { _ads.SetEventsOnMainThread(isOnMainThread); }

void AdMobAdProvider::Initialize(const std::shared_ptr<reflect::Object>& config) {
  // A call during or after a successful initialization does nothing. After a failed one both flags
  // are false, so the call may be made again.
  if (_isInitialized || _isInitializing) return;
  _isInitializing = true;
  // The cast gives null for a null config as well as for one of another type; both then take the
  // defaults, so `_config` can be read everywhere without a check.
  auto given = std::dynamic_pointer_cast<VideoAdConfig>(config);
  _config = given ? std::move(given) : std::make_shared<VideoAdConfig>();
  try {
    if (_config->SetiOSAppPauseOnBackground) _ads.SetiOSAppPauseOnBackground(true);
    _ads.SetRequestConfiguration({_config->TestDeviceIds, _config->EnableChildDirectedTreatment ? 1 : 0});
    if (_config->EnableConsent) {
      // Does not start the SDK at once: the consent steps call `InitializeSdk` themselves when
      // they are through.
      GatherConsent();
    } else {
      InitializeSdk();
    }
  } catch (...) {
    // Without this a throw would leave the flag set, and each later `Initialize` would return at
    // the top.
    _isInitializing = false;
    throw;
  }
}

void AdMobAdProvider::InitializeSdk() {
  _ads.Initialize(OnMainThread<const std::optional<MobileAds::InitStatus>&>(
      [](AdMobAdProvider& self, const std::optional<MobileAds::InitStatus>& status) {
        self._isInitializing = false;
        // Both flags are settled before the event, so a listener that loads an ad from
        // `OnInitialized` already passes the check in `LoadRdAd`.
        self._isInitialized = status.has_value();
        if (!status) return Raise(self.OnInitialized, false, "AdMob初始化失败：初始化状态为空");
        Raise(self.OnInitialized, true, AdapterStatusText(*status));
      }));
}

void AdMobAdProvider::LoadRdAd(const Unit& adUnitId, const std::optional<std::string>& customData) {
  const std::string unit = UnitOf(adUnitId);
  // The two refusals are raised before `LoadRdAd` returns, so a caller must have its own state
  // ready before it calls.
  if (!_isInitialized) return RaiseFailure(OnAdLoadFailed, unit, "提供者未初始化");
  if (_config->EnableConsent && !_consent.CanRequestAds()) {
    return RaiseFailure(OnAdLoadFailed, unit, "用户未同意，无法请求广告");
  }
  // The unit's old ad goes first, and before the custom data is stored, because `DestroyRdAd`
  // erases the unit's custom data as well.
  if (_currentAds.contains(unit)) DestroyRdAd(unit);
  if (customData && !customData->empty()) _customData[unit] = *customData;
  _ads.LoadRewardedAd(
      unit, OnMainThread<const Ad&, const std::optional<MobileAds::LoadError>&>(
                [unit](AdMobAdProvider& self, const Ad& ad, const std::optional<MobileAds::LoadError>& error) {
                  self.Loaded(unit, ad, error);
                }));
}

// Sorts the SDK's answer into three cases: an error, which keeps its domain and code in the
// record; neither error nor ad, which is a plain failure; and an ad, which is stored and
// announced.
void AdMobAdProvider::Loaded(const std::string& unit, const Ad& ad, const std::optional<MobileAds::LoadError>& error) {
  if (error) {
    const auto failed = std::make_shared<MobileAdEventArgs>(unit, error->message);
    failed->Domain = error->domain;
    failed->Code = error->code;
    return Raise(OnAdLoadFailed, *this, *failed);
  }
  if (!ad) return RaiseFailure(OnAdLoadFailed, unit, "广告对象为空");

  // Stored before `OnAdLoaded` is raised, so that a listener can already find the ad and show it.
  _currentAds[unit] = ad;
  const MobileAds::ResponseInfo response = ad->GetResponseInfo();
  const Record load = LoadRecord(unit, *ad, response);
  const std::string network = response.loadedAdapter ? response.loadedAdapter->adSourceName : "";
  SetAdCrashKey("rd_ad_response_id", response.responseId);
  SetAdCrashKey("rd_ad_mediation", response.mediationAdapterClassName);
  SetAdCrashKey("rd_ad_adapter", network);
  // The listeners are attached before the load is announced; a show started from `OnAdLoaded`
  // would otherwise run with nobody hearing its reports.
  Listen(*ad, load, network);
  Raise(OnAdLoaded, *this, *load);
}

// Describes the response twice: as one line of text in `Message`, and in separate fields that are
// set only when the SDK names the adapter that loaded the ad.
AdMobAdProvider::Record AdMobAdProvider::LoadRecord(const std::string& unit, const MobileAds::RewardedAd& ad,
                                                    const MobileAds::ResponseInfo& response) const {
  // An empty adapter stands in for an absent one, so the text keeps all its names, with empty
  // values.
  const MobileAds::AdapterInfo adapter = response.loadedAdapter.value_or(MobileAds::AdapterInfo());
  auto load = std::make_shared<MobileAdEventArgs>(
      unit, "response_id=" + response.responseId + ",mediation=" + response.mediationAdapterClassName + "," +
                base::Format("placement_id={0},ad_unit_id={1},ad_source_name={2},ad_source_id={3},", ad.PlacementId(),
                             ad.AdUnitId(), adapter.adSourceName, adapter.adSourceId) +
                "ad_source_instance_name=" + adapter.adSourceInstanceName +
                ",ad_source_instance_id=" + adapter.adSourceInstanceId);
  if (response.loadedAdapter) {
    load->AdapterName = response.mediationAdapterClassName;
    load->ResponseId = response.responseId;
    load->AdNetwork = adapter.adSourceName;
    load->InstanceId = adapter.adSourceInstanceId;
    load->InstanceName = adapter.adSourceInstanceName;
    load->SourceId = adapter.adSourceId;
    load->SourceName = adapter.adSourceName;
    // Clamped before it is narrowed to `int`: -5 becomes 0 and 3,000,000,000 becomes
    // 2,147,483,647, where a bare cast would give another number.
    load->DurationMillis = static_cast<int>(std::clamp<int64_t>(adapter.latencyMillis, 0, INT32_MAX));
  }
  return load;
}

// Every report of one ad carries its load record, so that what the manager stamps on it shows in the later ones.
void AdMobAdProvider::Listen(MobileAds::RewardedAd& ad, const Record& load, const std::string& network) {
  // Makes the answer for a report that needs nothing but the load record. The inner lambda copies
  // the `load` pointer, so the record outlives this call, and the member pointer is resolved on
  // the provider only when the report arrives.
  const auto raise = [this, &load](MobileAdEvent AdMobAdProvider::*event) {
    return OnMainThread<>([load, event](AdMobAdProvider& self) { Raise(self.*event, self, *load); });
  };
  ad.Listen({
      .paid = OnMainThread<const MobileAds::AdValue&>(
          [load, network](AdMobAdProvider& self, const MobileAds::AdValue& value) {
            // The SDK counts in millionths: 12,500 micros are 0.0125 units. The tracker gets this
            // double, the record a float.
            const double revenue = static_cast<double>(value.valueMicros) / 1'000'000;
            // A payment gets a record of its own, since its reward field holds the revenue; the
            // response fields are copied over from the load record.
            const auto paid = std::make_shared<MobileAdEventArgs>(
                load->AdUnitId, "none",
                std::make_shared<MobileAdReward>(value.currencyCode, static_cast<float>(revenue), value.precision));
            paid->CopyResponse(*load);
            Raise(self.OnAdPaid, self, *paid);
            // Guarded apart from the event, which has gone out by now, so a failing tracker cannot
            // throw into the SDK's callback.
            engine::Guarded([&] {
              self._revenue.TrackAdRevenue({.source = "admob_sdk",
                                            .revenue = revenue,
                                            .currency = value.currencyCode,
                                            .adRevenueNetwork = network,
                                            .adRevenueUnit = load->AdUnitId});
            });
          }),
      .impressionRecorded = raise(&AdMobAdProvider::OnAdImpressionRecorded),
      .clicked = raise(&AdMobAdProvider::OnAdClicked),
      .fullScreenOpened = raise(&AdMobAdProvider::OnAdFullScreenContentOpened),
      .fullScreenClosed = OnMainThread<>([load](AdMobAdProvider& self) {
        // The ad is dropped before the close is announced, so a listener of `OnAdClosed` finds the
        // unit free and can load the next ad.
        self.DestroyRdAd(load->AdUnitId);
        // The event waits for a later main-thread step and so is raised outside the SDK's own
        // close callback; the captured pointer keeps the record alive until then.
        self.Later([load](AdMobAdProvider& later) { Raise(later.OnAdClosed, later, *load); });
      }),
      .fullScreenFailed = OnMainThread<const std::string&>([load](AdMobAdProvider& self, const std::string& error) {
        // A new record, because `Message` must carry the error here while the load record keeps
        // its response text.
        const auto failed = std::make_shared<MobileAdEventArgs>(load->AdUnitId, error);
        failed->CopyResponse(*load);
        Raise(self.OnAdFullScreenContentFailed, self, *failed);
      }),
  });
}

bool AdMobAdProvider::IsRdAdLoaded(const Unit& adUnitId) const { return Find(adUnitId) != nullptr; }

bool AdMobAdProvider::CanShowRdAd(const Unit& adUnitId) const {
  const Ad* ad = Find(adUnitId);
  return ad && (*ad)->CanShowAd();
}

// Refuses with a failure event when the unit has no ad or the SDK will not show it. The reward
// arrives later through the callback given to `Show`, not through `Listen`.
void AdMobAdProvider::ShowRdAd(const Unit& adUnitId) {
  const std::string unit = UnitOf(adUnitId);
  const Ad* ad = Find(unit);
  if (!ad) return RaiseFailure(OnAdFullScreenContentFailed, unit, "广告未加载");
  if (!(*ad)->CanShowAd()) return RaiseFailure(OnAdFullScreenContentFailed, unit, "广告无法展示");
  (*ad)->Show(
      OnMainThread<const std::string&, double>([unit](AdMobAdProvider& self, const std::string& type, double amount) {
        // With no listener there is no need to build the record.
        if (self.OnAdEarned.empty()) return;
        // Carries the unit, the text and the reward only; the response fields stay unset.
        const auto earned =
            std::make_shared<MobileAdEventArgs>(unit, base::Format("Reward: Type={0}, Amount={1}", type, amount),
                                                std::make_shared<MobileAdReward>(type, static_cast<float>(amount)));
        Raise(self.OnAdEarned, self, *earned);
      }));
}

void AdMobAdProvider::DestroyRdAd(const Unit& adUnitId) {
  const std::string unit = UnitOf(adUnitId);
  const auto found = _currentAds.find(unit);
  if (found == _currentAds.end()) return;
  // This copy keeps the ad alive after its map entry is erased. `Destroy` runs last, when the maps
  // no longer know the unit.
  const Ad ad = found->second;
  _currentAds.erase(found);
  _customData.erase(unit);
  ad->Destroy();
}

void AdMobAdProvider::DestroyAllAds() {
  // The map is emptied before the first `Destroy`, so the loop walks a private copy that no change
  // to `_currentAds` can disturb.
  const auto ads = std::exchange(_currentAds, {});
  _customData.clear();
  for (const auto& [unit, ad] : ads) ad->Destroy();
}

std::string AdMobAdProvider::GetAdResponseInfo(const Unit& adUnitId) const {
  const Ad* ad = Find(adUnitId);
  return ad ? (*ad)->GetResponseInfo().text : "RewardedAd Obj not found with [" + UnitOf(adUnitId) + "]";
}

void AdMobAdProvider::SetAdVolume(float volume) { _ads.SetApplicationVolume(std::clamp(volume, 0.0f, 1.0f)); }

void AdMobAdProvider::ShowDebugInspector() {
  if (!_isInitialized) return;
  _ads.OpenAdInspector(
      OnMainThread<const std::optional<std::string>&>([](AdMobAdProvider&, const std::optional<std::string>& error) {
        if (error) engine::Log::Error(base::Format("[AdMobAdProvider] Ad Inspector 打开失败: {0}", *error));
      }));
}

// Absent and empty ids give the same default unit, so the maps hold one key for both.
std::string AdMobAdProvider::UnitOf(const Unit& adUnitId) const {
  return adUnitId && !adUnitId->empty() ? *adUnitId : VideoAdConfig::RdAdUnitId();
}

// The pointer leads into `_currentAds`: it is valid only until the unit's entry is erased, so it
// must not be kept across a destroy.
const AdMobAdProvider::Ad* AdMobAdProvider::Find(const Unit& adUnitId) const {
  const auto found = _currentAds.find(UnitOf(adUnitId));
  return found == _currentAds.end() ? nullptr : &found->second;
}

void AdMobAdProvider::RaiseFailure(const MobileAdEvent& event, const std::string& unit, const std::string& message) {
  const auto failed = std::make_shared<MobileAdEventArgs>(unit, message);
  Raise(event, *this, *failed);
}

}  // namespace shell
