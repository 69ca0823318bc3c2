// The desktop's games-services SDK: one player who signs in when asked, achievement progress, recorded events and saved
// games kept in memory. Answers come in a later frame; a call told to fail answers failure, or throws where the SDK
// would fail at once.
#pragma once

#include <map>

#include "platform/games_services.h"

namespace desktop {

class DesktopGamesServices final : public platform::GamesServices {
 public:
  static constexpr std::string_view kName = "GamesServices";

  void Activate() override;
  bool IsAuthenticated() override { return _authenticated; }
  void Authenticate(bool manual, base::Callback<void(bool signedIn)> answer) override;
  void RequestServerSideAccess(bool forceRefreshToken, base::Callback<void(const std::string& code)> answer) override;
  platform::GamesPlayer LocalUser() override;
  void ShowAchievementsUI() override;
  void ReportProgress(const std::string& achievementId, double percent,
                      base::Callback<void(bool reported)> answer) override;
  void LoadAchievementDescriptions(base::Callback<void(int count)> answer) override;
  void LoadAchievements(base::Callback<void(const std::optional<std::vector<platform::Achievement>>&)> answer) override;
  void RecordEvent(const std::string& eventName, const std::string& propertyName, const reflect::Value& value) override;
  void UploadEvents() override;
  void OpenSavedGame(const std::string& filename,
                     base::Callback<void(const std::optional<std::string>& opened)> answer) override;
  void CommitSavedGame(const std::string& opened, const std::string& bytes, const std::string& description,
                       base::Callback<void(bool committed)> answer) override;
  void ReadSavedGame(const std::string& opened,
                     base::Callback<void(const std::optional<std::string>& bytes)> answer) override;

 private:
  bool _authenticated = false;
  std::map<std::string, double> _progress;  // Percent, by achievement id.
  std::map<std::string, std::string> _savedGames;
};

void InstallGamesServices();

}  // namespace desktop
