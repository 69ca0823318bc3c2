/*
 * Plays the games service from memory: calls are journalled, and the journal decides whether they
 * fail. Calls with an answer work out the result and change the stored state first, then queue the
 * callback with its own copy of the result. Calls without one go through `EnterSdk`. Achievement
 * progress and saved games live in two maps, which the load and read calls report back.
 */
#include "desktop/games_services.h"

#include "base/digest.h"
#include "desktop/journal.h"
#include "desktop/sdk_answer.h"
#include "desktop/sdk_call.h"
#include "engine/system/device.h"
#include "engine/system/main_thread.h"
#include "platform/service.h"

namespace desktop {
namespace {

// The id is derived from the device id alone, so it stays the same for as long as that does. It
// has 21 characters: "g" and the first 20 hex digits of the digest.
std::string PlayerId() { return "g" + base::Md5Hex("games" + engine::Slot<engine::DeviceFacts>().id).substr(0, 20); }

}  // namespace

void DesktopGamesServices::Activate() { EnterSdk(kName, "Activate"); }

void DesktopGamesServices::Authenticate(bool manual, base::Callback<void(bool signedIn)> answer) {
  // The journal answers a code only when the call is to fail, so no code means success. The code
  // itself is not passed on.
  const bool signsIn = !Journal::Record(kName, manual ? "ManuallyAuthenticate" : "Authenticate");
  engine::MainThread::Post([this, signsIn, answer = std::move(answer)] {
    // A failed attempt answers false but does not sign out a player who is already signed in. The
    // flag is set before the callback runs, so that the callback can already ask for `LocalUser`.
    _authenticated = _authenticated || signsIn;
    answer(signsIn);
  });
}

void DesktopGamesServices::RequestServerSideAccess(bool forceRefreshToken,
                                                   base::Callback<void(const std::string& code)> answer) {
  EnterSdk(kName, "RequestServerSideAccess", forceRefreshToken);
  // The code depends only on the player and the flag: repeated requests with the same flag get the
  // same code, and a forced refresh gets a different one.
  AnswerLater([answer = std::move(answer),
               code = "4/" + base::Md5Hex(PlayerId() + (forceRefreshToken ? "fresh" : ""))] { answer(code); });
}

platform::GamesPlayer DesktopGamesServices::LocalUser() {
  if (!_authenticated) return {};
  return {.id = PlayerId(), .userName = "DesktopPlayer", .authenticated = true};
}

void DesktopGamesServices::ShowAchievementsUI() { EnterSdk(kName, "ShowAchievementsUI"); }

void DesktopGamesServices::ReportProgress(const std::string& achievementId, double percent,
                                          base::Callback<void(bool reported)> answer) {
  const bool reported = !Journal::Record(kName, "ReportProgress", achievementId, percent);
  // Progress never falls: a report of 40 followed by one of 25 leaves 40. An id seen for the first
  // time starts from the 0 that the map puts in.
  if (reported) _progress[achievementId] = std::max(_progress[achievementId], percent);
  AnswerLater([answer = std::move(answer), reported] { answer(reported); });
}

void DesktopGamesServices::LoadAchievementDescriptions(base::Callback<void(int count)> answer) {
  const bool loaded = !Journal::Record(kName, "LoadAchievementDescriptions");
  // The known achievements are those with reported progress, so the count is 0 before the first
  // report as well as after a failure.
  AnswerLater([answer = std::move(answer), count = loaded ? static_cast<int>(_progress.size()) : 0] { answer(count); });
}

void DesktopGamesServices::LoadAchievements(
    base::Callback<void(const std::optional<std::vector<platform::Achievement>>&)> answer) {
  // Stays empty on failure, which the caller can tell from a list without entries, the answer when
  // no progress has been reported.
  std::optional<std::vector<platform::Achievement>> achievements;
  if (!Journal::Record(kName, "LoadAchievements")) {
    achievements.emplace();
    for (const auto& [id, percent] : _progress) achievements->push_back({id, percent, percent >= 100});
  }
  AnswerLater([answer = std::move(answer), achievements = std::move(achievements)] { answer(achievements); });
}

void DesktopGamesServices::RecordEvent(const std::string& eventName, const std::string& propertyName,
                                       const reflect::Value& value) {
  EnterSdk(kName, "RecordEvent", eventName, propertyName, value);
}

void DesktopGamesServices::UploadEvents() { EnterSdk(kName, "UploadEvents"); }

void DesktopGamesServices::OpenSavedGame(const std::string& filename,
                                         base::Callback<void(const std::optional<std::string>& opened)> answer) {
  std::optional<std::string> opened;
  // The file name itself serves as the handle: committing and reading use it as the key of the
  // saved game. Opening does not create an entry.
  if (!Journal::Record(kName, "OpenSavedGame", filename)) opened = filename;
  AnswerLater([answer = std::move(answer), opened = std::move(opened)] { answer(opened); });
}

void DesktopGamesServices::CommitSavedGame(const std::string& opened, const std::string& bytes,
                                           const std::string& description,
                                           base::Callback<void(bool committed)> answer) {
  const bool committed = !Journal::Record(kName, "CommitSavedGame", opened, bytes, description);
  // A commit replaces the earlier bytes whole. The description goes to the journal only.
  if (committed) _savedGames[opened] = bytes;
  AnswerLater([answer = std::move(answer), committed] { answer(committed); });
}

void DesktopGamesServices::ReadSavedGame(const std::string& opened,
                                         base::Callback<void(const std::optional<std::string>& bytes)> answer) {
  std::optional<std::string> bytes;
  if (!Journal::Record(kName, "ReadSavedGame", opened)) {
    const auto found = _savedGames.find(opened);
    // A game that was never committed reads as empty bytes; no value at all means that the read
    // failed.
    bytes = found == _savedGames.end() ? std::string() : found->second;
  }
  AnswerLater([answer = std::move(answer), bytes = std::move(bytes)] { answer(bytes); });
}

void InstallGamesServices() { platform::Provide<platform::GamesServices>(std::make_shared<DesktopGamesServices>()); }

}  // namespace desktop
