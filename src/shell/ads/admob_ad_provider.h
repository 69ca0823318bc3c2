// The provider of this build: rewarded ads of the mobile-ads SDK, after the consent service has asked the player. It
// turns each ad's reports into records, reports each paid impression's revenue to attribution and leaves crash-report
// keys that describe the loaded ad. The SDKs may answer on any thread; the provider goes on only on the main thread.
#pragma once

#include <map>

#include "engine/system/main_thread.h"
#include "platform/ad_revenue_tracker.h"
#include "platform/consent.h"
#include "platform/mobile_ads.h"
#include "shell/ads/ad_provider.h"
#include "shell/ads/video_ad_config.h"

namespace shell {

class AdMobAdProvider final : public IAdProvider {
 public:
  AdMobAdProvider();

  std::string ProviderName() const override { return "AdMob"; }
  void SetCallbackOnMainThread(bool isOnMainThread) override;
  void Initialize(const std::shared_ptr<reflect::Object>& config) override;
  bool IsInitialized() const override { return _isInitialized; }
  void LoadRdAd(const Unit& adUnitId, const std::optional<std::string>& customData) override;
  bool IsRdAdLoaded(const Unit& adUnitId) const override;
  bool CanShowRdAd(const Unit& adUnitId) const override;
  void ShowRdAd(const Unit& adUnitId) override;
  void DestroyRdAd(const Unit& adUnitId) override;
  void DestroyAllAds() override;
  std::string GetAdResponseInfo(const Unit& adUnitId) const override;
  void SetAdVolume(float volume) override;
  bool CanRequestAds() const override;
  int GetConsentStatus() const override;
  bool IsConsentGathered() const override { return _consentGathered; }
  void ShowPrivacyOptionsForm(ConsentFormDone onComplete) override;
  void ResetConsentInformation() override;
  void UpdateConsentInformation() override;
  bool IsConsentFormAvailable() const override;
  void ShowDebugInspector() override;

  int GetAvailableAdCount() const { return static_cast<int>(_currentAds.size()); }
  bool HasAvailableAds() const { return !_currentAds.empty(); }

 private:
  using Ad = std::shared_ptr<platform::MobileAds::RewardedAd>;
  using Record = std::shared_ptr<MobileAdEventArgs>;

  // An answer for an SDK: whichever thread calls it, `step(provider, arguments...)` runs on the main thread, at once
  // when it is called there, and only while the provider lives.
  template <class... Args, class Step>
  auto OnMainThread(Step step);
  // Queues `step(provider)` for the main thread's next update.
  template <class Step>
  void Later(Step step);

  std::string UnitOf(const Unit& adUnitId) const;
  const Ad* Find(const Unit& adUnitId) const;

  void InitializeSdk();
  void Loaded(const std::string& unit, const Ad& ad, const std::optional<platform::MobileAds::LoadError>& error);
  Record LoadRecord(const std::string& unit, const platform::MobileAds::RewardedAd& ad,
                    const platform::MobileAds::ResponseInfo& response) const;
  void Listen(platform::MobileAds::RewardedAd& ad, const Record& load, const std::string& network);
  void RaiseFailure(const MobileAdEvent& event, const std::string& unit, const std::string& message);

  // Asks the consent service for the player's state, logs its answer, then goes on with `then(provider, error)`.
  void UpdateConsent(base::Callback<void(AdMobAdProvider&, const std::optional<std::string>&)> then);
  void GatherConsent();
  void ConsentFailed(const std::string& message);
  // After a form: whether ads may now be requested, as the gathered consent.
  bool ConsentAnswered();

  platform::MobileAds& _ads;
  platform::Consent& _consent;
  platform::AdRevenueTracker& _revenue;
  std::shared_ptr<VideoAdConfig> _config = std::make_shared<VideoAdConfig>();
  std::map<std::string, Ad> _currentAds;
  std::map<std::string, std::string> _customData;  // Kept and dropped with the unit's ad.
  bool _isInitialized = false;
  bool _isInitializing = false;
  bool _consentGathered = false;
};

template <class... Args, class Step>
auto AdMobAdProvider::OnMainThread(Step step) {
  // Only the copies made here are touched on the calling thread: never the provider itself.
  return [life = weak_from_this(), ads = &_ads, step = std::move(step)](Args... args) {
    auto run = [life, step, ... values = std::decay_t<Args>(args)] {
      if (const auto self = life.lock()) step(static_cast<AdMobAdProvider&>(*self), values...);
    };
    if (engine::MainThread::IsCurrent()) {
      run();
    } else {
      ads->RunOnMainThread(std::move(run));
    }
  };
}

template <class Step>
void AdMobAdProvider::Later(Step step) {
  _ads.RunOnMainThread([life = weak_from_this(), step = std::move(step)] {
    if (const auto self = life.lock()) step(static_cast<AdMobAdProvider&>(*self));
  });
}

}  // namespace shell
