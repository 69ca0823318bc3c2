// The scripts' way to the mobile-services kit and the games services: network reachability and internet-state
// changes, an in-app web view, the store's review prompt, the settings screens and the games calls. Each kind of
// change goes to one script callback, which a change before it is registered does not reach. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/mobile_services_kit.h"
#include "shell/core/singleton.h"
#include "shell/services/cs_google_play_games_adapter.h"

namespace shell {

class CSMobileGameKits final : public MonoSingleton<CSMobileGameKits> {
 public:
  using FlagCallback = base::Callback<void(bool)>;
  using Games = CSGooglePlayGamesAdapter;
  using StatusCallback = Games::StatusCallback;
  using TextCallback = Games::TextCallback;

  CSMobileGameKits() { TAG = "@CSMobileGameKits"; }

  // Activates the games services and subscribes to the kit's four events.
  void Startup() override;
  void Dispose() override;

  void ConfigureNetworkServices(const std::string& serverIP, int32_t serverPort);
  void StartNetworkNotifier();
  void StopNetworkNotifier();
  void RegisterInternetStateChangeEvent(FlagCallback callback) { _internetStateChangeHandler = std::move(callback); }
  void RegisterHostReachabilityChangeEvent(FlagCallback callback) {
    _hostReachabilityChangeHandler = std::move(callback);
  }

  // Replaces the web view kept before, without hiding it.
  void OpenWebView(const std::string& url);
  void CloseWebView();
  void RegisterWebViewEvent(FlagCallback callback) { _webViewChangeHandler = std::move(callback); }

  void OpenApplicationSettings();
  void OpenNotificationSettings();
  bool IsRateAppAvailable() { return true; }
  void RateApp(bool skipConfirmation);

  bool IsGameCenterAuthenticated() { return Games::IsAuthenticated(); }
  void GameCenterAuth(bool interactive);
  void GameCenterSignOut() {}
  void RegisterAuthStatusChangeEvent(StatusCallback callback) { _authStatusChangeHandler = std::move(callback); }
  void UnregisterAuthStatusChangeEvent() { _authStatusChangeHandler = nullptr; }

  // The games calls, as the games-services adapter answers them.
  void RequestServerAuthCode(bool forceRefreshToken, TextCallback callback) {
    Games::RequestServerAuthCode(forceRefreshToken, std::move(callback));
  }
  std::shared_ptr<PlayGamesLocalPlayerAdapter> PlayerAuthInfo() { return Games::GetLocalPlayer(); }
  void ShowAchievements() { Games::ShowAchievements(); }
  void UnlockAchievement(const std::string& achievementId, double percentage) {
    Games::UnlockAchievement(achievementId, percentage);
  }
  void LoadAchievementDescriptions() { Games::LoadAchievementDescriptions(); }
  void RequestPlayerAchievements(TextCallback callback) { Games::RequestPlayerAchievements(std::move(callback)); }
  bool RecordGameStatsInt(const std::string& eventName, const std::string& propertyName, int64_t value,
                          bool autoUpload) {
    return Games::RecordGameStatsInt(eventName, propertyName, value, autoUpload);
  }
  bool RecordGameStatsDouble(const std::string& eventName, const std::string& propertyName, double value,
                             bool autoUpload) {
    return Games::RecordGameStatsDouble(eventName, propertyName, value, autoUpload);
  }
  bool RecordGameStatsString(const std::string& eventName, const std::string& propertyName,
                             const std::optional<std::string>& value, bool autoUpload) {
    return Games::RecordGameStatsString(eventName, propertyName, value, autoUpload);
  }
  bool RecordGameStatsBool(const std::string& eventName, const std::string& propertyName, bool value, bool autoUpload) {
    return Games::RecordGameStatsBool(eventName, propertyName, value, autoUpload);
  }
  bool RequestGameStatsUpload() { return Games::RequestGameStatsUpload(); }
  void SaveCloudGame(const std::string& filename, const std::optional<std::string>& content,
                     Games::DoneCallback callback) {
    Games::SaveCloudGame(filename, content, std::move(callback));
  }
  void LoadCloudGame(const std::string& filename, TextCallback callback) {
    Games::LoadCloudGame(filename, std::move(callback));
  }

 private:
  template <class... Args>
  using KitEvent = base::Event<Args...>;

  void Unsubscribe();

  StatusCallback _authStatusChangeHandler;
  FlagCallback _internetStateChangeHandler;
  FlagCallback _hostReachabilityChangeHandler;
  FlagCallback _webViewChangeHandler;
  std::shared_ptr<platform::WebView> _webView;

  KitEvent<bool>::Listener _hostReachability;
  KitEvent<bool>::Listener _internetConnectivity;
  KitEvent<>::Listener _webViewShown;
  KitEvent<>::Listener _webViewHidden;
};

}  // namespace shell
