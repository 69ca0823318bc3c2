// The desktop's stand-in for the mobile-ads SDK. Loads are filled by one mediated network of its own, unless a script
// says there is no fill; a shown ad opens, records its impression, is clicked if the player is set to click, pays,
// rewards and closes, each report in a later frame. Commands are journalled under "MobileAds"; a command that answers
// later and is told to fail answers with an error, the others throw. Queries are answered from state.
#pragma once

#include "desktop/answer_thread.h"
#include "platform/mobile_ads.h"

namespace desktop {

class DesktopMobileAds final : public platform::MobileAds {
 public:
  static constexpr std::string_view kName = "MobileAds";

  // What the player's side does, set by the device's controls on the main thread.
  void SetFill(bool fill) { _fill = fill; }
  void SetClicks(bool clicks) { _clicks = clicks; }
  void SetPaid(AdValue paid) { _paid = std::move(paid); }
  void SetAnswersOffMainThread(bool on) { _offMainThread = on; }

  void Initialize(InitAnswer answer) override;
  void SetRequestConfiguration(const RequestConfiguration& configuration) override;
  void SetiOSAppPauseOnBackground(bool pause) override;
  void SetApplicationVolume(float volume) override;
  void SetEventsOnMainThread(bool onMainThread) override;
  void OpenAdInspector(ErrorAnswer closed) override;
  void LoadRewardedAd(const std::string& adUnitId, LoadAnswer answer) override;
  void RunOnMainThread(std::function<void()> action) override;

  // In a later frame: on this SDK's own thread while it is set to answer from one, else on the main thread. Ad events
  // keep to the main thread while the shell asks for that.
  void Answer(std::function<void()> answer, bool isAdEvent = false);

  const AdValue& paid() const { return _paid; }
  bool clicks() const { return _clicks; }

 private:
  bool _initialized = false;
  RequestConfiguration _configuration;
  float _volume = 1;
  bool _pauseOnBackground = false;
  bool _eventsOnMainThread = false;
  bool _fill = true;
  bool _clicks = false;
  AdValue _paid{.valueMicros = 1234567, .currencyCode = "USD", .precision = 3};
  bool _offMainThread = false;
  int _responses = 0;
  AnswerThread _thread;  // Last, so that it stops before what its answers may reach.
};

}  // namespace desktop
