// What the rewarded-ad manager asks of the network that serves its ads. A provider is the sender of each event that it
// raises, and raises every event on the main thread. An absent or empty ad unit id names the default rewarded unit.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/system/log.h"
#include "shell/ads/ad_event_args.h"

namespace shell {

class IAdProvider : public reflect::Object {
 public:
  using Unit = std::optional<std::string>;
  // Null on success, else the error's text.
  using ConsentFormDone = base::Callback<void(const std::optional<std::string>& error)>;

  virtual std::string ProviderName() const = 0;
  virtual void SetCallbackOnMainThread(bool isOnMainThread) = 0;

  base::Event<bool, const std::string&> OnInitialized;  // (success, message)
  MobileAdEvent OnAdLoaded;
  MobileAdEvent OnAdLoadFailed;
  MobileAdEvent OnAdFullScreenContentOpened;
  MobileAdEvent OnAdFullScreenContentFailed;
  MobileAdEvent OnAdImpressionRecorded;
  MobileAdEvent OnAdEarned;
  MobileAdEvent OnAdClicked;
  MobileAdEvent OnAdClosed;
  MobileAdEvent OnAdPaid;
  base::Event<int, const std::string&> OnGatherConsent;  // (1 consent given, else 0; message)
  base::Event<bool> OnConsentStatusChanged;              // (canRequestAds)
  base::Event<const std::string&> OnConsentError;

  // `config` is a `VideoAdConfig`, or else the defaults are taken.
  virtual void Initialize(const std::shared_ptr<reflect::Object>& config) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void LoadRdAd(const Unit& adUnitId, const std::optional<std::string>& customData) = 0;
  virtual bool IsRdAdLoaded(const Unit& adUnitId) const = 0;
  virtual bool CanShowRdAd(const Unit& adUnitId) const = 0;
  virtual void ShowRdAd(const Unit& adUnitId) = 0;
  virtual void DestroyRdAd(const Unit& adUnitId) = 0;
  virtual void DestroyAllAds() = 0;
  virtual std::string GetAdResponseInfo(const Unit& adUnitId) const = 0;
  virtual void SetAdVolume(float volume) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual int GetConsentStatus() const = 0;  // 0 unknown, 1 not required, 2 required, 3 obtained.
  virtual bool IsConsentGathered() const = 0;
  virtual void ShowPrivacyOptionsForm(ConsentFormDone onComplete) = 0;
  virtual void ResetConsentInformation() = 0;
  virtual void UpdateConsentInformation() = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual void ShowDebugInspector() = 0;

 protected:
  // A listener's failure is logged, so that the provider's own steps go on.
  template <class... Args, class... Values>
  static void Raise(const base::Event<Args...>& event, Values&&... values) {
    engine::Guarded([&] { event.Raise(values...); });
  }
};

}  // namespace shell
