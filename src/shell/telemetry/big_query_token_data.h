// The cloud-logging access token as the token endpoint gives it, with the moment it runs out, and a record that waits
// for a token. Times are real seconds since start-up.
#pragma once

#include <cstdint>
#include <string>

namespace shell {

struct BigQueryTokenData {
  std::string access_token;
  int32_t expires_in = 0;  // Seconds.
  std::string token_type;
  double tokenExpiryTime = 0;

  bool HasValidToken() const;
  // The authorization text: the type, a blank and the token.
  std::string GetToken() const { return token_type + " " + access_token; }
  void SetExpiryTime(double obtainedTime, int32_t expiresInSeconds) {
    tokenExpiryTime = obtainedTime + expiresInSeconds;
  }
  double GetTimeUntilExpiry() const;
  bool IsTokenExpired() const;
};

struct BigQueryLogInfo {
  std::string sourcetype;
  int32_t eid = 0;
  std::string data;  // JSON members.
};

// Real time since start-up, as token expiry counts it.
double TokenClock();

}  // namespace shell
