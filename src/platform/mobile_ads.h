// The mobile-ads SDK, as far as the shell uses it: rewarded ads by ad unit, with the adapters of its mediation. Calls
// come on the main thread. Answers and ad events come on a thread of the SDK's choosing, unless
// `SetEventsOnMainThread(true)` asks for the main thread; `RunOnMainThread` is the way back there.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.h"

namespace platform {

class MobileAds {
 public:
  // Each adapter by class name, and whether it is ready, in the SDK's order.
  struct InitStatus {
    std::vector<std::pair<std::string, bool>> adapters;
  };

  struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
    int tagForChildDirectedTreatment = 0;  // 1 for content directed at children.
  };

  struct LoadError {
    std::string message;
    std::string domain;
    int code = 0;
  };

  // What one impression earned.
  struct AdValue {
    int64_t valueMicros = 0;  // Millionths of the currency's unit.
    std::string currencyCode;
    int precision = 0;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise.
  };

  // The mediated network that filled the ad.
  struct AdapterInfo {
    std::string adSourceName;
    std::string adSourceId;
    std::string adSourceInstanceName;
    std::string adSourceInstanceId;
    int64_t latencyMillis = 0;
  };

  struct ResponseInfo {
    std::string text;
    std::string responseId;
    std::string mediationAdapterClassName;
    std::optional<AdapterInfo> loadedAdapter;
  };

  // What a loaded ad reports while it is shown.
  struct AdEvents {
    base::Callback<void(const AdValue&)> paid;
    base::Callback<void()> impressionRecorded;
    base::Callback<void()> clicked;
    base::Callback<void()> fullScreenOpened;
    base::Callback<void()> fullScreenClosed;
    base::Callback<void(const std::string& error)> fullScreenFailed;
  };

  class RewardedAd {
   public:
    using Reward = base::Callback<void(const std::string& type, double amount)>;

    virtual ~RewardedAd() = default;

    // Replaces the earlier listeners.
    virtual void Listen(AdEvents events) = 0;
    virtual bool CanShowAd() const = 0;
    virtual void Show(Reward reward) = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
    virtual int64_t PlacementId() const = 0;
    virtual std::string AdUnitId() const = 0;
  };

  using InitAnswer = base::Callback<void(const std::optional<InitStatus>& status)>;
  using LoadAnswer = base::Callback<void(const std::shared_ptr<RewardedAd>& ad, const std::optional<LoadError>& error)>;
  using ErrorAnswer = base::Callback<void(const std::optional<std::string>& error)>;

  virtual ~MobileAds() = default;

  // Without a status when the SDK could not start.
  virtual void Initialize(InitAnswer answer) = 0;
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  virtual void SetApplicationVolume(float volume) = 0;  // 0 to 1.
  virtual void SetEventsOnMainThread(bool onMainThread) = 0;
  virtual void OpenAdInspector(ErrorAnswer closed) = 0;

  // With an empty ad request. The answer holds the ad or an error, or, from a faulty SDK, neither.
  virtual void LoadRewardedAd(const std::string& adUnitId, LoadAnswer answer) = 0;

  // From any thread: runs `action` on the main thread in its next update.
  virtual void RunOnMainThread(std::function<void()> action) = 0;
};

}  // namespace platform
