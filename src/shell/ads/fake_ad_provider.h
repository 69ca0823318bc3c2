// A provider that needs no ads SDK, for development builds: every call answers at once with canned events, so that
// the rewarded-ad road runs end to end. It never raises the consent events.
#pragma once

#include "shell/ads/ad_provider.h"

namespace shell {

class FakeAdProvider final : public IAdProvider {
 public:
  std::string ProviderName() const override { return "Fake"; }
  void SetCallbackOnMainThread(bool /*isOnMainThread*/) override {}
  void Initialize(const std::shared_ptr<reflect::Object>& config) override;
  bool IsInitialized() const override { return true; }
  void LoadRdAd(const Unit& adUnitId, const std::optional<std::string>& customData) override;
  bool IsRdAdLoaded(const Unit& /*adUnitId*/) const override { return true; }
  bool CanShowRdAd(const Unit& /*adUnitId*/) const override { return true; }
  // Opened, impression, paid, earned and closed, in this order.
  void ShowRdAd(const Unit& adUnitId) override;
  void DestroyRdAd(const Unit& /*adUnitId*/) override {}
  void DestroyAllAds() override {}
  std::string GetAdResponseInfo(const Unit& /*adUnitId*/) const override { return "Fake Ad Response Info"; }
  void SetAdVolume(float /*volume*/) override {}
  bool CanRequestAds() const override { return true; }
  int GetConsentStatus() const override { return 0; }
  bool IsConsentGathered() const override { return true; }
  // `onComplete` is not called.
  void ShowPrivacyOptionsForm(ConsentFormDone /*onComplete*/) override {}
  void ResetConsentInformation() override {}
  void UpdateConsentInformation() override {}
  bool IsConsentFormAvailable() const override { return true; }
  void ShowDebugInspector() override {}

 private:
  void Raise(const MobileAdEvent& event, const Unit& adUnitId, std::optional<std::string> message = std::nullopt,
             std::shared_ptr<MobileAdReward> reward = nullptr);
};

}  // namespace shell
