/*
 * Judges a token against the real-time clock: one with no lifetime or no recorded expiry moment
 * counts as expired with zero seconds left, and at the very moment of expiry it is already
 * invalid.
 */
#include "shell/telemetry/big_query_token_data.h"

#include <algorithm>

#include "engine/system/time.h"

namespace shell {

double TokenClock() { return engine::Time::realtimeSinceStartup(); }

bool BigQueryTokenData::HasValidToken() const {
  return !access_token.empty() && !token_type.empty() && expires_in > 0 && tokenExpiryTime > 0 &&
         TokenClock() < tokenExpiryTime;
}

double BigQueryTokenData::GetTimeUntilExpiry() const {
  if (expires_in <= 0 || tokenExpiryTime <= 0) return 0;
  return std::max(tokenExpiryTime - TokenClock(), 0.0);
}

bool BigQueryTokenData::IsTokenExpired() const {
  return expires_in <= 0 || tokenExpiryTime <= 0 || TokenClock() >= tokenExpiryTime;
}

}  // namespace shell
