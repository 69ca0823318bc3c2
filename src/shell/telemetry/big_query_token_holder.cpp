/*
 * Keeps one access token current and parks records until it arrives. A periodic routine, a cached
 * record or a retry leads to RequestToken, which sends a GET and starts a timeout; the reply comes
 * back through OnTokenResponse, which stores the token and raises the event for the listener. The
 * flag _isRequestingToken ties these paths together: it turns away a second request until a reply
 * or the timeout clears it. A refused or overdue request is tried again after a short delay.
 */
#include "shell/telemetry/big_query_token_holder.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "reflect/json.h"
#include "shell/core/app_const.h"
#include "shell/core/logger.h"
#include "shell/net/http_network.h"
#include "shell/net/web_request_response.h"

namespace shell {
namespace {

using reflect::Json;

// The slot is emptied before Stop runs, so a second call finds null and does nothing.
void StopRoutine(std::shared_ptr<engine::RoutineState>& routine) {
  if (routine) std::exchange(routine, nullptr)->Stop();
}

// Percent-encodes every byte but letters, digits and the four marks below, so a blank becomes %20
// and a plus sign %2B. Without it an ampersand in the key would start a new query parameter.
std::string EscapeQueryValue(std::string_view value) {
  std::string escaped;
  for (const char letter : value) {
    if (std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_' || letter == '.' ||
        letter == '~') {
      escaped += letter;
    } else {
      escaped += base::Format("%{0:X2}", static_cast<unsigned char>(letter));
    }
  }
  return escaped;
}

// Only our own words reach the log: a parser's message would quote the reply, and with it the token.
BigQueryTokenData ReadReply(const std::string& body) {
  if (!Json::accept(body)) throw base::Error("the reply is not JSON");
  const Json json = reflect::ParseJson(body);
  if (!json.is_object()) throw base::Error("the reply holds no token record");
  BigQueryTokenData data;
  // A missing or null member leaves the field empty; a member of another type makes the whole
  // reply fail.
  const auto text = [&](const char* name, std::string& field) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) return;
    if (!found->is_string()) throw base::Error(base::Format("\"{0}\" is not a text", name));
    field = found->get<std::string>();
  };
  text("access_token", data.access_token);
  text("token_type", data.token_type);
  if (const auto found = json.find("expires_in"); found != json.end() && !found->is_null()) {
    // Unsigned numbers are tested apart because a large one would not survive the reading as
    // int64_t. 3600 passes and 2147483648 does not, nor does 3600.5 or a quoted number. A negative
    // one passes, and the token then counts as expired.
    const bool fits = found->is_number_unsigned()
                          ? found->get<uint64_t>() <= INT32_MAX
                          : found->is_number_integer() && std::in_range<int32_t>(found->get<int64_t>());
    if (!fits) throw base::Error("\"expires_in\" is not a whole number of seconds");
    data.expires_in = found->get<int32_t>();
  }
  return data;
}

}  // namespace

void BigQueryTokenHolder::Init() {
  _tokenData = {};
  _logCacheQueue.clear();
  _isRequestingToken = false;
  _refreshCoroutine = StartRoutine(RefreshTokenPeriodically());
}

void BigQueryTokenHolder::Dispose() {
  StopRoutine(_refreshCoroutine);
  StopRoutine(_timeoutCoroutine);
}

void BigQueryTokenHolder::CacheLog(const std::string& sourceType, int32_t eid, const std::string& data) {
  if (_logCacheQueue.size() >= CACHE_QUEUE_LIMIT) _logCacheQueue.pop_front();
  _logCacheQueue.push_back({sourceType, eid, data});
  if (!_isRequestingToken) RequestToken();
}

// An address that already holds a question mark gets "&key=", a bare one "?key=". An empty address
// comes back empty, which RequestToken takes as a reason not to ask.
std::string BigQueryTokenHolder::RequestUrl() {
  std::string url = AppConst::BIGQUERY_TOKEN_URL();
  const std::string key = AppConst::BIGQUERY_ACCESS_KEY();
  if (url.empty() || key.empty()) return url;
  return url + (url.find('?') == std::string::npos ? "?" : "&") + "key=" + EscapeQueryValue(key);
}

void BigQueryTokenHolder::RequestToken() {
  const std::string url = RequestUrl();
  // Without an address there is nothing to ask, and the records wait in the cache.
  if (_isRequestingToken || url.empty()) return;
  // Set before sending, so that a reply delivered during the send itself finds the flag up and its
  // clearing of it stands.
  _isRequestingToken = true;
  // A timeout still running from an earlier request would clear this request's flag too early.
  StopRoutine(_timeoutCoroutine);
  _timeoutCoroutine = StartRoutine(TokenRequestTimeoutProtection());
  const Handle<BigQueryTokenHolder> self = this;
  HttpNetwork::Instance().SendHttpReq(url, HTTPMethods::Get, std::nullopt, std::nullopt,
                                      [self](const auto& request, const auto& response) {
                                        if (self) self->OnTokenResponse(request, response);
                                      });
}

void BigQueryTokenHolder::RegisterTokenRefreshCallback(base::Callback<void(const std::string&)> callback) {
  OnTokenRefreshed.Clear();
  OnTokenRefreshed.Add(std::move(callback));
}

void BigQueryTokenHolder::UnregisterTokenRefreshCallback(const base::Callback<void(const std::string&)>& /*callback*/) {
  OnTokenRefreshed.Clear();
}

// Frees the flag when no reply has come, since otherwise RequestToken would refuse for good. With
// 15 seconds here and 5 for the retry, the next attempt comes about 20 seconds after the first.
engine::Routine BigQueryTokenHolder::TokenRequestTimeoutProtection() {
  co_await engine::Seconds{TOKEN_REQUEST_TIMEOUT};
  if (!_isRequestingToken) co_return;
  // The request goes on; should it answer after all, the answer counts.
  _isRequestingToken = false;
  _timeoutCoroutine = nullptr;
  StartRoutine(RetryRequestTokenAfterDelay(RETRY_DELAY));
}

engine::Routine BigQueryTokenHolder::RetryRequestTokenAfterDelay(float delaySeconds) {
  co_await engine::Seconds{delaySeconds};
  RequestToken();
}

// True from 30 seconds before expiry. A check that finds 31 seconds left does nothing; if game
// time keeps pace with real time, the next finds about 1 and asks.
bool BigQueryTokenHolder::NeedsToken() const {
  return !_tokenData.HasValidToken() || _tokenData.expires_in <= 0 || _tokenData.tokenExpiryTime <= 0 ||
         _tokenData.tokenExpiryTime - TokenClock() <= TOKEN_REFRESH_THRESHOLD;
}

// The loop has no end of its own; Dispose stops it through _refreshCoroutine.
engine::Routine BigQueryTokenHolder::RefreshTokenPeriodically() {
  if (!_tokenData.HasValidToken()) RequestToken();
  while (true) {
    co_await engine::Seconds{TOKEN_REFRESH_INTERVAL};
    if (NeedsToken()) RequestToken();
  }
}

void BigQueryTokenHolder::OnTokenResponse(const std::shared_ptr<engine::http::Request>& /*request*/,
                                          const std::shared_ptr<WebRequestResponse>& response) {
  if (!response) throw std::invalid_argument("a token reply needs a response");
  StopRoutine(_timeoutCoroutine);
  const std::string& body = response->DataAsText();
  if (!response->IsSuccess()) {
    const std::array<reflect::Value, 2> details = {response->StatusCode, body};
    Logger::LogError("@halvane BigQueryTokenHolder RequestBigQueryToken请求失败: StatusCode={0}, Message={1}", details);
    _isRequestingToken = false;
    StartRoutine(RetryRequestTokenAfterDelay(RETRY_DELAY));
    return;
  }
  // Cleared before the listener is called, so that a record cached from there can ask for a token
  // again.
  _isRequestingToken = false;
  try {
    // ReadReply throws before the assignment, so a malformed reply leaves the former token in
    // place. No retry is started for it; the periodic check or the next cached record asks again.
    _tokenData = ReadReply(body);
    // The lifetime counts from the arrival of the reply: 3600 seconds received at clock 100 give
    // an expiry of 3700.
    _tokenData.SetExpiryTime(TokenClock(), _tokenData.expires_in);
    // A reply without a token would only have the waiting records refused.
    if (!_tokenData.access_token.empty()) OnTokenRefreshed.Raise(GetToken());
  } catch (const std::exception& failure) {
    Logger::LogError("@halvane BigQueryTokenHolder RequestBigQueryToken解析错误: " + std::string(failure.what()) +
                     "\n" + base::StackTraceOf(failure));
  }
}

}  // namespace shell
