#include "desktop/social.h"

#include <nlohmann/json.hpp>

#include "base/digest.h"
#include "base/format.h"
#include "desktop/journal.h"
#include "desktop/sdk_answer.h"
#include "desktop/sdk_call.h"
#include "engine/system/device.h"
#include "engine/system/main_thread.h"
#include "platform/service.h"

namespace desktop {
namespace {

using platform::SocialAnswer;
using platform::SocialResult;

std::string UserId() { return base::Md5Hex("social" + engine::Slot<engine::DeviceFacts>().id).substr(0, 15); }

// The answer that a call told to fail with `failure` gives, else `succeeded`.
std::optional<SocialResult> Answer(std::optional<int> failure, std::string_view method, std::string succeeded) {
  if (!failure) return SocialResult{.rawResult = std::move(succeeded)};
  switch (*failure) {
    case DesktopSocial::kCancelled: return SocialResult{.cancelled = true, .rawResult = R"({"cancelled":true})"};
    case DesktopSocial::kNoRawResult: return SocialResult{.rawResult = ""};
    case DesktopSocial::kNobodyLoggedIn: return SocialResult{.rawResult = std::move(succeeded)};
    case DesktopSocial::kNoResult: return std::nullopt;
    default:
      return SocialResult{.error = base::Format("{0} failed with code {1}", method, *failure),
                          .rawResult = base::Format(R"({{"error":{{"code":{0}}}}})", *failure)};
  }
}

reflect::Value ForJournal(const platform::AppRequest& request) {
  return reflect::ToValue(std::map<std::string, reflect::Value>{
      {"message", request.message},
      {"actionType", request.actionType ? reflect::Value(reflect::NameOf(*request.actionType)) : reflect::Value()},
      {"objectId", request.objectId},
      {"to", reflect::ToValue(request.to)},
      {"filters", reflect::ToValue(request.filters)},
      {"excludeIds", reflect::ToValue(request.excludeIds)},
      {"maxRecipients", reflect::ToValue(request.maxRecipients)},
      {"data", request.data},
      {"title", request.title}});
}

}  // namespace

void DesktopSocial::Init(base::Callback<void()> onInitComplete) {
  EnterSdk(kName, "Init");
  engine::MainThread::Post([this, onInitComplete = std::move(onInitComplete)] {
    _initialized = true;
    onInitComplete();
  });
}

void DesktopSocial::ActivateApp() { EnterSdk(kName, "ActivateApp"); }

void DesktopSocial::LogInWithReadPermissions(const std::vector<std::string>& permissions, SocialAnswer answer) {
  LogIn(Journal::Record(kName, "LogInWithReadPermissions", permissions), permissions, std::nullopt, std::move(answer));
}

void DesktopSocial::LogInWithTrackingPreference(bool limited, const std::vector<std::string>& permissions,
                                                const std::string& nonce, SocialAnswer answer) {
  LogIn(Journal::Record(kName, "LogInWithTrackingPreference", limited, permissions, nonce), permissions, nonce,
        std::move(answer));
}

void DesktopSocial::LogIn(std::optional<int> failure, const std::vector<std::string>& permissions,
                          std::optional<std::string> nonce, SocialAnswer answer) {
  const std::string token = "EAA" + base::Md5Hex("token" + UserId());
  const std::string raw =
      nlohmann::json{{"access_token", token}, {"user_id", UserId()}, {"granted_permissions", permissions}}.dump();
  std::optional<SocialResult> result = Answer(failure, "LogIn", raw);
  const bool logsIn = !failure;
  engine::MainThread::Post([this, logsIn, token, nonce, answer = std::move(answer), result = std::move(result)] {
    if (logsIn) {
      _accessToken = token;
      if (nonce) _authentication = platform::AuthenticationToken{"auth:" + token, *nonce};
    }
    answer(result);
  });
}

void DesktopSocial::LogOut() {
  EnterSdk(kName, "LogOut");
  _accessToken.reset();
  _authentication.reset();
}

void DesktopSocial::LogPurchase(float amount, const std::string& currency, const Parameters& parameters) {
  EnterSdk(kName, "LogPurchase", amount, currency, parameters);
}

void DesktopSocial::LogAppEvent(const std::string& name, float valueToSum, const Parameters& parameters) {
  EnterSdk(kName, "LogAppEvent", name, valueToSum, parameters);
}

void DesktopSocial::GraphRequest(const std::string& query, platform::GraphMethod method, SocialAnswer answer) {
  const auto failure = Journal::Record(kName, "GraphRequest", query, reflect::NameOf(method));
  const std::string raw = nlohmann::json{{"id", UserId()}, {"query", query}}.dump();
  AnswerLater([answer = std::move(answer), result = Answer(failure, "GraphRequest", raw)] { answer(result); });
}

std::optional<platform::SocialProfile> DesktopSocial::CurrentProfile() {
  if (!_accessToken) return std::nullopt;
  return platform::SocialProfile{
      .userID = UserId(), .name = "Desktop Player", .firstName = "Desktop", .lastName = "Player"};
}

void DesktopSocial::SetShareDialogMode(platform::ShareDialogMode mode) {
  EnterSdk(kName, "SetShareDialogMode", reflect::NameOf(mode));
}

void DesktopSocial::ShareLink(const std::string& url, const std::string& title, const std::string& description,
                              const std::string& photoUrl, SocialAnswer answer) {
  const auto failure = Journal::Record(kName, "ShareLink", url, title, description, photoUrl);
  AnswerLater(
      [answer = std::move(answer),
       result = Answer(failure, "ShareLink", nlohmann::json{{"postId", UserId() + "_1"}}.dump())] { answer(result); });
}

void DesktopSocial::SendAppRequest(const platform::AppRequest& request, SocialAnswer answer) {
  const auto failure = Journal::Record(kName, "SendAppRequest", ForJournal(request));
  const std::string raw = nlohmann::json{{"request", "1"}, {"to", request.to}}.dump();
  AnswerLater([answer = std::move(answer), result = Answer(failure, "SendAppRequest", raw)] { answer(result); });
}

void InstallSocial() { platform::Provide<platform::Social>(std::make_shared<DesktopSocial>()); }

}  // namespace desktop
