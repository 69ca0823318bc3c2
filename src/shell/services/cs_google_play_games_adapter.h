// Connects the mobile-services kit's games calls to the games-services SDK: sign-in, the server's auth code, the local
// player, achievements, game-statistics events and saved games. It serves only a build for the GOOGLE store channel;
// in any other every query answers false or an empty player and every callback answers failure at once. Main thread
// only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/callback.h"
#include "shell/services/play_games_local_player_adapter.h"

namespace shell {

// One achievement in the list that scripts get as JSON.
struct PlatformAchievementJsonItem {
  std::string achievementId;
  double progress = 0;  // Percent completed.
  bool isCompleted = false;
};

class CSGooglePlayGamesAdapter {
 public:
  static constexpr const char* TAG = "@CSGooglePlayGamesAdapter";
  static constexpr int32_t AuthStatusNotAvailable = 0;
  static constexpr int32_t AuthStatusAuthenticating = 1;
  static constexpr int32_t AuthStatusAuthenticated = 2;

  using StatusCallback = base::Callback<void(int32_t status)>;
  // (succeeded, text or nil).
  using TextCallback = base::Callback<void(bool succeeded, const std::optional<std::string>& text)>;
  using DoneCallback = base::Callback<void(bool succeeded)>;

  static void Init() {}
  static void SignOut() {}

  static bool IsAvailable();
  static void Activate();
  // Available, with a signed-in player.
  static bool IsAuthenticated();
  static bool RequireAuthenticated(const std::string& /*api*/) { return IsAuthenticated(); }

  // Answers `AuthStatusAuthenticating` at once and then how the sign-in went.
  static void Authenticate(bool interactive, StatusCallback statusCallback);
  static void RequestServerAuthCode(bool forceRefreshToken, TextCallback callback);
  static std::shared_ptr<PlayGamesLocalPlayerAdapter> GetLocalPlayer();

  static void ShowAchievements();
  static void UnlockAchievement(const std::string& achievementId, double percentage);
  static void LoadAchievementDescriptions();
  // A JSON array of `PlatformAchievementJsonItem`.
  static void RequestPlayerAchievements(TextCallback callback);

  static bool RecordGameStatsInt(const std::string& eventName, const std::string& propertyName, int64_t value,
                                 bool autoUpload);
  // False for a value that is not finite.
  static bool RecordGameStatsDouble(const std::string& eventName, const std::string& propertyName, double value,
                                    bool autoUpload);
  static bool RecordGameStatsString(const std::string& eventName, const std::string& propertyName,
                                    const std::optional<std::string>& value, bool autoUpload);
  static bool RecordGameStatsBool(const std::string& eventName, const std::string& propertyName, bool value,
                                  bool autoUpload);
  static bool RequestGameStatsUpload();

  static void SaveCloudGame(const std::string& filename, const std::optional<std::string>& content,
                            DoneCallback callback);
  static void LoadCloudGame(const std::string& filename, TextCallback callback);

  static void OnSignInResult(bool signedIn, const StatusCallback& statusCallback);

 private:
  static bool RecordGameStats(const std::string& eventName, const std::string& propertyName,
                              const reflect::Value& value, bool autoUpload);
};

}  // namespace shell
