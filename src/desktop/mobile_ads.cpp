/*
 * Answers ad requests with made-up ads, errors and events. A load ends in an ad, a no-fill error
 * or a failure told through the journal, and the loaded ad queues its whole run of events as soon
 * as it is shown. Both kinds of callback go through `DesktopMobileAds::Answer`, which picks the
 * thread by the SDK's settings, so none runs inside the call that caused it.
 */
#include "desktop/mobile_ads.h"

#include <algorithm>

#include "base/format.h"
#include "desktop/sdk_answer.h"
#include "desktop/sdk_call.h"
#include "engine/system/main_thread.h"

namespace desktop {
namespace {

using platform::MobileAds;

constexpr std::string_view kAdapter = "desktop.DesktopMediationAdapter";
constexpr std::string_view kErrorDomain = "desktop.ads";
constexpr int kNoFill = 3;

// One loaded ad, good for a single showing. `Listen` has to come before `Show`, because `Show`
// copies the callbacks as it queues them.
class DesktopRewardedAd final : public MobileAds::RewardedAd {
 public:
  DesktopRewardedAd(DesktopMobileAds& sdk, std::string adUnitId, int response)
      : _sdk(sdk), _adUnitId(std::move(adUnitId)), _responseId(base::Format("desktop-response-{0}", response)) {}

  void Listen(MobileAds::AdEvents events) override { _events = std::move(events); }
  bool CanShowAd() const override { return !_shown && !_destroyed; }

  void Show(Reward reward) override {
    if (const auto failure = Journal::Record(DesktopMobileAds::kName, "Show", _adUnitId)) {
      // The callback and its text are copied into the task, so it does not depend on the ad still
      // being there. The ad is not marked as shown and can be tried again.
      return Report([failed = _events.fullScreenFailed, text = FailureText(DesktopMobileAds::kName, "Show", *failure)] {
        failed(text);
      });
    }
    _shown = true;
    // The events are queued in the order in which the app is to see them: opened, impression,
    // perhaps a click, paid, reward, closed. The reward comes before the closing, so an app that
    // acts on the closing already knows of it.
    Report(_events.fullScreenOpened);
    Report(_events.impressionRecorded);
    if (_sdk.clicks()) Report(_events.clicked);
    // The value is read now, so a later change of the setting does not alter the event of this
    // showing.
    Report([paid = _events.paid, value = _sdk.paid()] { paid(value); });
    Report([reward = std::move(reward)] { reward("coins", 20); });
    Report(_events.fullScreenClosed);
  }

  void Destroy() override {
    EnterSdk(DesktopMobileAds::kName, "Destroy", _adUnitId);
    // Not reached when the call is told to fail, so the ad can then still be shown.
    _destroyed = true;
  }

  MobileAds::ResponseInfo GetResponseInfo() const override {
    return {.text = base::Format(R"({{"responseId":"{0}","mediationAdapterClassName":"{1}","adUnitId":"{2}"}})",
                                 _responseId, kAdapter, _adUnitId),
            .responseId = _responseId,
            .mediationAdapterClassName = std::string(kAdapter),
            .loadedAdapter = MobileAds::AdapterInfo{.adSourceName = "Desktop Network",
                                                    .adSourceId = "desktop-source-1",
                                                    .adSourceInstanceName = "Desktop rewarded (default)",
                                                    .adSourceInstanceId = "1",
                                                    .latencyMillis = 120}};
  }

  int64_t PlacementId() const override { return 0; }
  std::string AdUnitId() const override { return _adUnitId; }

 private:
  // Marks the callback as an ad event, which makes it follow the setting of
  // `SetEventsOnMainThread`; load answers do not.
  void Report(std::function<void()> event) { _sdk.Answer(std::move(event), true); }

  // The ad does not own the SDK object, which must outlive it.
  DesktopMobileAds& _sdk;
  std::string _adUnitId;
  std::string _responseId;
  MobileAds::AdEvents _events;
  bool _shown = false;
  bool _destroyed = false;
};

}  // namespace

void DesktopMobileAds::Initialize(InitAnswer answer) {
  std::optional<InitStatus> status;
  // A failure is answered with an empty status and leaves the flag as it was.
  if (!Journal::Record(kName, "Initialize")) {
    _initialized = true;
    status = InitStatus{{{std::string(kAdapter), true}}};
  }
  Answer([answer = std::move(answer), status = std::move(status)] { answer(status); });
}

void DesktopMobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
  EnterSdk(kName, "SetRequestConfiguration", configuration.testDeviceIds, configuration.tagForChildDirectedTreatment);
  _configuration = configuration;
}

void DesktopMobileAds::SetiOSAppPauseOnBackground(bool pause) {
  EnterSdk(kName, "SetiOSAppPauseOnBackground", pause);
  _pauseOnBackground = pause;
}

void DesktopMobileAds::SetApplicationVolume(float volume) {
  EnterSdk(kName, "SetApplicationVolume", volume);
  // The journal keeps the volume as given, while the stored one is held to the range 0 to 1: 1.5
  // is stored as 1.
  _volume = std::clamp(volume, 0.0f, 1.0f);
}

void DesktopMobileAds::SetEventsOnMainThread(bool onMainThread) {
  EnterSdk(kName, "SetEventsOnMainThread", onMainThread);
  // Read when an event is queued, so a change does not move events that are already waiting.
  _eventsOnMainThread = onMainThread;
}

void DesktopMobileAds::OpenAdInspector(ErrorAnswer closed) {
  std::optional<std::string> error;
  if (const auto failure = Journal::Record(kName, "OpenAdInspector"))
    error = FailureText(kName, "OpenAdInspector", *failure);
  Answer([closed = std::move(closed), error = std::move(error)] { closed(error); });
}

void DesktopMobileAds::LoadRewardedAd(const std::string& adUnitId, LoadAnswer answer) {
  std::shared_ptr<RewardedAd> ad;
  std::optional<LoadError> error;
  // A told failure goes before the fill setting and carries its own code; a missing fill always
  // carries `kNoFill`. The answer has either an ad or an error, never both.
  if (const auto failure = Journal::Record(kName, "LoadRewardedAd", adUnitId)) {
    error = LoadError{FailureText(kName, "LoadRewardedAd", *failure), std::string(kErrorDomain), *failure};
  } else if (!_fill) {
    error = LoadError{"No fill.", std::string(kErrorDomain), kNoFill};
  } else {
    // The count rises only for ads that load, and gives each its own response id.
    ad = std::make_shared<DesktopRewardedAd>(*this, adUnitId, ++_responses);
  }
  Answer([answer = std::move(answer), ad = std::move(ad), error = std::move(error)] { answer(ad, error); });
}

void DesktopMobileAds::RunOnMainThread(std::function<void()> action) { engine::MainThread::Post(std::move(action)); }

void DesktopMobileAds::Answer(std::function<void()> answer, bool isAdEvent) {
  // With answers set to come off the main thread, a load answer goes to the SDK's thread in any
  // case, but an ad event goes there only while events are not asked for on the main thread.
  // Without that setting, everything is posted to the main thread.
  if (_offMainThread && !(isAdEvent && _eventsOnMainThread)) {
    _thread.Post(std::move(answer));
  } else {
    engine::MainThread::Post(std::move(answer));
  }
}

}  // namespace desktop
