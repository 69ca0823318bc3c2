/*
 * Wraps the Google Play games SDK for scripts: sign-in, achievements, game statistics and cloud
 * saves. Calls are gated first by the store channel and, for most of them, by a signed-in player;
 * a refused call answers false, nil or nothing instead of reaching the SDK. Sign-in goes from
 * `Authenticate` through `Activate` to `OnSignInResult`. Asynchronous calls copy the callback into
 * their closures, because the answer may come after the method has returned.
 */
#include "shell/services/cs_google_play_games_adapter.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "engine/system/time.h"
#include "platform/games_services.h"
#include "platform/service.h"
#include "shell/core/halvane_utils.h"

namespace shell {
namespace {

using Adapter = CSGooglePlayGamesAdapter;

struct Activation {
  bool _activated = false;
};

platform::GamesServices& Sdk() { return platform::Service<platform::GamesServices>(); }

// `ordered_json` keeps the keys as written: achievementId, progress, isCompleted. Plain `json`
// would sort isCompleted before progress. An empty list gives "[]".
std::string ToJson(const std::vector<platform::Achievement>& achievements) {
  auto items = nlohmann::ordered_json::array();
  for (const platform::Achievement& achievement : achievements) {
    const PlatformAchievementJsonItem item{achievement.id, achievement.percentCompleted, achievement.completed};
    items.push_back(
        {{"achievementId", item.achievementId}, {"progress", item.progress}, {"isCompleted", item.isCompleted}});
  }
  return items.dump();
}

}  // namespace

bool Adapter::IsAvailable() { return HalvaneUtils::CurtChannel() == StoreChannel::GOOGLE; }

void Adapter::Activate() {
  // The channel is tested first, so a call on another channel does not use up the flag. `exchange`
  // sets it and returns the old value: false at the first call, which goes on, and true later,
  // which returns.
  if (!IsAvailable() || std::exchange(engine::Slot<Activation>()._activated, true)) return;
  Sdk().Activate();
}

bool Adapter::IsAuthenticated() { return IsAvailable() && Sdk().IsAuthenticated(); }

void Adapter::Authenticate(bool interactive, StatusCallback statusCallback) {
  if (!IsAvailable()) return statusCallback(AuthStatusNotAvailable);
  Activate();
  // Sent before the SDK is asked, so the script sees this status ahead of the final one even if
  // the SDK answers at once.
  statusCallback(AuthStatusAuthenticating);
  Sdk().Authenticate(interactive, [statusCallback](bool signedIn) { OnSignInResult(signedIn, statusCallback); });
}

void Adapter::OnSignInResult(bool signedIn, const StatusCallback& statusCallback) {
  // A failed sign-in gives the same status as a store channel without the service, so the status
  // alone does not tell them apart.
  statusCallback(signedIn ? AuthStatusAuthenticated : AuthStatusNotAvailable);
}

void Adapter::RequestServerAuthCode(bool forceRefreshToken, TextCallback callback) {
  if (!IsAuthenticated()) return callback(false, std::nullopt);
  try {
    // An empty code counts as failure, but arrives as an empty text, while the other failures give
    // nil.
    Sdk().RequestServerSideAccess(forceRefreshToken,
                                  [callback](const std::string& code) { callback(!code.empty(), code); });
  } catch (const std::exception&) {
    callback(false, std::nullopt);
  }
}

std::shared_ptr<PlayGamesLocalPlayerAdapter> Adapter::GetLocalPlayer() {
  // Never null: without a sign-in the caller gets a player with its default fields.
  auto player = std::make_shared<PlayGamesLocalPlayerAdapter>();
  if (!IsAuthenticated()) return player;
  const platform::GamesPlayer user = Sdk().LocalUser();
  player->Identifier = user.id;
  // The SDK's one user name fills both name fields.
  player->Alias = player->DisplayName = user.userName;
  player->IsAuthenticated = true;
  return player;
}

void Adapter::ShowAchievements() {
  if (IsAvailable()) Sdk().ShowAchievementsUI();
}

void Adapter::UnlockAchievement(const std::string& achievementId, double percentage) {
  // No callback is passed, so the script does not learn the outcome.
  if (IsAuthenticated()) Sdk().ReportProgress(achievementId, percentage, nullptr);
}

void Adapter::LoadAchievementDescriptions() {
  if (IsAvailable()) Sdk().LoadAchievementDescriptions(nullptr);
}

void Adapter::RequestPlayerAchievements(TextCallback callback) {
  if (!IsAuthenticated()) return callback(false, std::nullopt);
  Sdk().LoadAchievements([callback](const std::optional<std::vector<platform::Achievement>>& achievements) {
    // An absent list is a failure; a player with no achievements is a success with "[]".
    if (achievements) {
      callback(true, ToJson(*achievements));
    } else {
      callback(false, std::nullopt);
    }
  });
}

bool Adapter::RecordGameStats(const std::string& eventName, const std::string& propertyName,
                              const reflect::Value& value, bool autoUpload) {
  if (!IsAuthenticated()) return false;
  try {
    Sdk().RecordEvent(eventName, propertyName, value);
    // Without `autoUpload` the event is only recorded, and `RequestGameStatsUpload` can send it
    // later. An exception from either step gives false, so false does not prove that nothing was
    // recorded.
    if (autoUpload) Sdk().UploadEvents();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool Adapter::RecordGameStatsInt(const std::string& eventName, const std::string& propertyName, int64_t value,
                                 bool autoUpload) {
  return RecordGameStats(eventName, propertyName, value, autoUpload);
}

bool Adapter::RecordGameStatsDouble(const std::string& eventName, const std::string& propertyName, double value,
                                    bool autoUpload) {
  // NaN and the infinities are refused before the SDK sees them.
  return std::isfinite(value) && RecordGameStats(eventName, propertyName, value, autoUpload);
}

bool Adapter::RecordGameStatsString(const std::string& eventName, const std::string& propertyName,
                                    const std::optional<std::string>& value, bool autoUpload) {
  // Tests whether the text is present, not whether it is empty: "" is recorded, nil is refused.
  return value && RecordGameStats(eventName, propertyName, *value, autoUpload);
}

bool Adapter::RecordGameStatsBool(const std::string& eventName, const std::string& propertyName, bool value,
                                  bool autoUpload) {
  return RecordGameStats(eventName, propertyName, value, autoUpload);
}

bool Adapter::RequestGameStatsUpload() {
  if (!IsAuthenticated()) return false;
  try {
    Sdk().UploadEvents();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void Adapter::SaveCloudGame(const std::string& filename, const std::optional<std::string>& content,
                            DoneCallback callback) {
  if (filename.empty() || !IsAuthenticated()) return callback(false);
  // The content is copied into the closure, as the commit happens after the save has been opened.
  // Nil content is saved as an empty text.
  Sdk().OpenSavedGame(filename, [content = content.value_or(""), callback](const std::optional<std::string>& opened) {
    if (!opened) return callback(false);
    // The commit takes over the callback, so the script hears once: here, or above when opening
    // failed.
    Sdk().CommitSavedGame(*opened, content, base::Format("Saved at {0}", engine::Time::LocalNow()), callback);
  });
}

void Adapter::LoadCloudGame(const std::string& filename, TextCallback callback) {
  if (filename.empty() || !IsAuthenticated()) return callback(false, std::nullopt);
  Sdk().OpenSavedGame(filename, [callback](const std::optional<std::string>& opened) {
    if (!opened) return callback(false, std::nullopt);
    Sdk().ReadSavedGame(*opened, [callback](const std::optional<std::string>& bytes) {
      // An empty save is still a success with an empty text; only absent bytes count as a failed
      // read.
      if (bytes) {
        callback(true, *bytes);
      } else {
        callback(false, std::nullopt);
      }
    });
  });
}

}  // namespace shell
