// Fetches the cloud-logging access token, fetches a new one before it runs out, and keeps the records that arrive
// while no valid token is held. Main thread only. Its waits are in game time; token expiry is in real time.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "base/event.h"
#include "engine/scene/routine.h"
#include "shell/core/singleton.h"
#include "shell/net/http_methods.h"
#include "shell/telemetry/big_query_token_data.h"

namespace shell {

class BigQueryTokenHolder final : public MonoSingleton<BigQueryTokenHolder> {
 public:
  static constexpr float TOKEN_REFRESH_INTERVAL = 30;
  static constexpr float TOKEN_REFRESH_THRESHOLD = 30;
  static constexpr float TOKEN_REQUEST_TIMEOUT = 15;
  static constexpr float RETRY_DELAY = 5;
  static constexpr size_t CACHE_QUEUE_LIMIT = 200;

  void Init() override;
  void Dispose() override;

  // Past the limit, the oldest record goes. Asks for a token unless a request is under way.
  void CacheLog(const std::string& sourceType, int32_t eid, const std::string& data);

  // One request at a time.
  void RequestToken();
  void RefreshToken() { RequestToken(); }

  // The authorization text, whether or not the token is still valid.
  std::string GetToken() const { return _tokenData.GetToken(); }
  bool IsTokenValid() const { return _tokenData.HasValidToken(); }
  const BigQueryTokenData& GetTokenData() const { return _tokenData; }
  std::deque<BigQueryLogInfo>& GetCachedLogs() { return _logCacheQueue; }
  bool isRequestingToken() const { return _isRequestingToken; }

  // One listener at a time: registering replaces it, unregistering removes whichever it is.
  void RegisterTokenRefreshCallback(base::Callback<void(const std::string&)> callback);
  void UnregisterTokenRefreshCallback(const base::Callback<void(const std::string&)>& callback);

  engine::Routine TokenRequestTimeoutProtection();
  engine::Routine RetryRequestTokenAfterDelay(float delaySeconds);
  engine::Routine RefreshTokenPeriodically();

  void OnTokenResponse(const std::shared_ptr<engine::http::Request>& request,
                       const std::shared_ptr<WebRequestResponse>& response);

  // Called with the authorization text after each reply that holds a token.
  base::Event<const std::string&> OnTokenRefreshed;

 private:
  bool NeedsToken() const;
  static std::string RequestUrl();

  BigQueryTokenData _tokenData;
  bool _isRequestingToken = false;
  std::shared_ptr<engine::RoutineState> _refreshCoroutine;
  std::shared_ptr<engine::RoutineState> _timeoutCoroutine;
  std::deque<BigQueryLogInfo> _logCacheQueue;
};

}  // namespace shell
