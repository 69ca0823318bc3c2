/*
 * Forwards script calls to the social SDK and turns its results into a code and a text for a Lua
 * callback. Requests, shares and log-ins move the callback into the closure given to the SDK,
 * where one of two helpers picks the answer. `AnswerRequest` reports an error through the raw
 * result, `AnswerWithErrorText` through the error's own text. The installed flag is the one piece
 * of state kept here; log-in state and tokens are read from the SDK at each call.
 */
#include "shell/services/cs_facebook_mgr.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "engine/system/device.h"
#include "platform/service.h"
#include "shell/core/app_const.h"
#include "shell/core/facade_core.h"

namespace shell {
namespace {

using platform::SocialResult;
using LuaCallback = CSFacebookMgr::LuaCallback;
using Result = std::optional<SocialResult>;

// Scripts receive these numbers as they are, so changing one changes what they must test for.
constexpr int32_t kSuccess = 0;
constexpr int32_t kFailure = 1;

platform::Social& Sdk() { return platform::Service<platform::Social>(); }

// For "IResult is null." this gives {"error":{"message":"IResult is null."}}, so a script can
// parse the failure as JSON.
std::string ErrorObject(std::string_view message) { return nlohmann::json{{"error", {{"message", message}}}}.dump(); }

// An empty text gives no piece.
std::vector<std::string> Pieces(const std::string& text) {
  return text.empty() ? std::vector<std::string>() : base::Split(text, ',');
}

// An absent result, an absent raw text and an empty one all count as having none.
bool HasRawResult(const Result& result) { return result && result->rawResult && !result->rawResult->empty(); }

// Graph requests, link shares and app requests. An absent result, which the SDK should never give, counts as an error.
void AnswerRequest(const LuaCallback& callback, const Result& result) {
  if (!callback) return;
  if (!result) return callback(kFailure, ErrorObject("IResult is null."));
  // Tested before the raw text, since a failed or cancelled result may carry one too and would
  // otherwise pass as a success. The error's own text is not handed on.
  if (result->error || result->cancelled) return callback(kFailure, result->rawResult.value_or(""));
  if (!HasRawResult(result)) return callback(kFailure, ErrorObject("RawResult IsNullOrEmpty."));
  callback(kSuccess, *result->rawResult);
}

// Log-ins and custom app requests: an error is reported by its text.
void AnswerWithErrorText(const LuaCallback& callback, const Result& result) {
  if (!callback) return;
  // An error outranks a cancellation: a result with both gives code 1 and the error text.
  if (result && result->error) return callback(kFailure, *result->error);
  if (result && result->cancelled) return callback(kFailure, result->rawResult.value_or(""));
  if (HasRawResult(result)) return callback(kSuccess, *result->rawResult);
  // Reached with no result, or with one that has neither error, cancellation nor raw text.
  callback(kFailure, "");
}

}  // namespace

void CSFacebookMgr::Init() {
  MonoSingleton::Init();
  // Looks for the app's package only; the SDK itself is started by `InitFacebook`.
  CheckFacebookInstall();
}

void CSFacebookMgr::Dispose() {
  _isInstallFB = false;
  MonoSingleton::Dispose();
}

bool CSFacebookMgr::IsFbLogin() { return Sdk().IsLoggedIn(); }

bool CSFacebookMgr::IsFbInit() { return Sdk().IsInitialized(); }

std::optional<std::string> CSFacebookMgr::FbAccessToken() {
  // Nil while logged out, whatever token the SDK may hold; `GetCurrentAccessToken` asks without
  // this test.
  return Sdk().IsLoggedIn() ? Sdk().AccessToken() : std::nullopt;
}

bool CSFacebookMgr::CheckFacebookInstall() {
  // Refreshes the flag that `IsInstallFB` returns, so an app installed later shows there only
  // after another call.
  _isInstallFB = Facade().HasPackage(std::string(kAppPackage));
  return _isInstallFB;
}

void CSFacebookMgr::InitFacebook() {
  if (Sdk().IsInitialized()) {
    Sdk().ActivateApp();
  } else {
    // Activation waits for the SDK's start to finish; when it has already started, the branch
    // above activates at once.
    Sdk().Init([] { Sdk().ActivateApp(); });
  }
}

void CSFacebookMgr::FbLogin(LuaCallback luaCallback, const std::vector<std::string>& permissions,
                            bool useLimitedLogin) {
  auto answer = [luaCallback = std::move(luaCallback)](const Result& result) {
    // A result can look like a success while the SDK holds no log-in. The script then gets code 1
    // with the raw result, and the log-out follows. The return keeps `AnswerWithErrorText` from
    // answering a second time with code 0.
    if (HasRawResult(result) && !result->error && !result->cancelled && !Sdk().IsLoggedIn()) {
      if (luaCallback) luaCallback(kFailure, *result->rawResult);
      Sdk().LogOut();
      return;
    }
    AnswerWithErrorText(luaCallback, result);
  };
  // The nonce and the limited mode exist only on this path; on other platforms `useLimitedLogin`
  // has no effect.
  if (engine::Slot<engine::DeviceFacts>().platform == engine::Platform::IOS) {
    // The nonce of each mode is one of the app's settings.
    const std::string nonce = AppConst::Setting(useLimitedLogin ? "FB_LIMITED_LOGIN_NONCE" : "FB_LOGIN_NONCE");
    Sdk().LogInWithTrackingPreference(useLimitedLogin, permissions, nonce, std::move(answer));
  } else {
    Sdk().LogInWithReadPermissions(permissions, std::move(answer));
  }
}

void CSFacebookMgr::FbLogout() { Sdk().LogOut(); }

void CSFacebookMgr::FbLogPurchase(float logPurchase, const std::string& currency, const Parameters& parameters) {
  Sdk().LogPurchase(logPurchase, currency, parameters);
}

void CSFacebookMgr::FbLogAppEvent(const std::string& logEvent, float valueToSum, const Parameters& parameters) {
  Sdk().LogAppEvent(logEvent, valueToSum, parameters);
}

void CSFacebookMgr::FbGraphAPI(const std::string& query, platform::GraphMethod method, LuaCallback requestBack) {
  Sdk().GraphRequest(query, method, [requestBack = std::move(requestBack)](const Result& result) {
    AnswerRequest(requestBack, result);
  });
}

std::optional<std::string> CSFacebookMgr::GetCurrentAccessToken() { return Sdk().AccessToken(); }

std::optional<std::string> CSFacebookMgr::GetCurrentAuthenticationToken() {
  // Nil when the SDK has no authentication token, as in the nonce getter below.
  const auto token = Sdk().CurrentAuthenticationToken();
  return token ? std::optional(token->tokenString) : std::nullopt;
}

std::optional<std::string> CSFacebookMgr::GetCurrentAuthenticationNonce() {
  const auto token = Sdk().CurrentAuthenticationToken();
  return token ? std::optional(token->nonce) : std::nullopt;
}

std::optional<platform::SocialProfile> CSFacebookMgr::GetCurrentProfile() { return Sdk().CurrentProfile(); }

void CSFacebookMgr::SetShareDialogMode(platform::ShareDialogMode mode) { Sdk().SetShareDialogMode(mode); }

void CSFacebookMgr::FBShareLink(const std::string& url, LuaCallback luaCallback, const std::string& contentTitle,
                                const std::string& contentDescription, const std::string& photoURL) {
  Sdk().ShareLink(url, contentTitle, contentDescription, photoURL,
                  [luaCallback = std::move(luaCallback)](const Result& result) { AnswerRequest(luaCallback, result); });
}

void CSFacebookMgr::FbAppRequest(const std::string& message, LuaCallback luaCallback, const std::string& filter,
                                 const std::string& toIds) {
  // `toIds` is split at commas, so "12,34" names two recipients.
  platform::AppRequest request{.message = message, .to = Pieces(toIds)};
  // The filter is not split: "a,b" stays one entry, and an empty one leaves the list of filters
  // empty.
  if (!filter.empty()) request.filters = {filter};
  Sdk().SendAppRequest(
      request, [luaCallback = std::move(luaCallback)](const Result& result) { AnswerRequest(luaCallback, result); });
}

void CSFacebookMgr::FbAppRequestCustom(const std::string& message, LuaCallback luaCallback,
                                       platform::AppRequestActionType actionType, const std::string& objectId,
                                       const std::string& filter, const std::string& excludeIds,
                                       const std::string& data, const std::string& title) {
  // Takes ids to exclude where `FbAppRequest` takes recipients; `to` keeps its default.
  platform::AppRequest request{.message = message,
                               .actionType = actionType,
                               .objectId = objectId,
                               .excludeIds = Pieces(excludeIds),
                               .data = data,
                               .title = title};
  if (!filter.empty()) request.filters = {filter};
  Sdk().SendAppRequest(request, [luaCallback = std::move(luaCallback)](const Result& result) {
    // Unlike `FbAppRequest`, a failure here brings the error's text rather than the raw result.
    AnswerWithErrorText(luaCallback, result);
  });
}

}  // namespace shell
