// The games-services SDK, as the shell uses it: sign-in, the server's auth code, the local player, achievements,
// game-statistics events and saved games. Answers come on the main thread, in a later frame. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "reflect/value.h"

namespace platform {

struct GamesPlayer {
  std::string id;
  std::string userName;
  bool authenticated = false;
};

struct Achievement {
  std::string id;
  double percentCompleted = 0;
  bool completed = false;
};

class GamesServices {
 public:
  virtual ~GamesServices() = default;

  // Makes the SDK the one that serves the engine's social-platform calls.
  virtual void Activate() = 0;

  virtual bool IsAuthenticated() = 0;
  // `manual` shows the SDK's sign-in screen; else the sign-in is silent.
  virtual void Authenticate(bool manual, base::Callback<void(bool signedIn)> answer) = 0;
  // Empty without a code.
  virtual void RequestServerSideAccess(bool forceRefreshToken,
                                       base::Callback<void(const std::string& code)> answer) = 0;
  virtual GamesPlayer LocalUser() = 0;

  virtual void ShowAchievementsUI() = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent,
                              base::Callback<void(bool reported)> answer) = 0;
  virtual void LoadAchievementDescriptions(base::Callback<void(int count)> answer) = 0;
  virtual void LoadAchievements(base::Callback<void(const std::optional<std::vector<Achievement>>&)> answer) = 0;

  // One event with one property.
  virtual void RecordEvent(const std::string& eventName, const std::string& propertyName,
                           const reflect::Value& value) = 0;
  virtual void UploadEvents() = 0;

  // The most recently saved version wins a conflict. Answers the opened game's name, or nothing.
  virtual void OpenSavedGame(const std::string& filename,
                             base::Callback<void(const std::optional<std::string>& opened)> answer) = 0;
  virtual void CommitSavedGame(const std::string& opened, const std::string& bytes, const std::string& description,
                               base::Callback<void(bool committed)> answer) = 0;
  virtual void ReadSavedGame(const std::string& opened,
                             base::Callback<void(const std::optional<std::string>& bytes)> answer) = 0;
};

}  // namespace platform
