// Hands out access tokens for the cloud-logging posts and tells whether one is still good. Tokens are random and
// live for a set number of seconds of the server's clock. Any thread may ask.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {
class Clock;
}

namespace devserver {

class TokenIssuer {
 public:
  enum class Check { kValid, kExpired, kUnknown };

  TokenIssuer(const engine::Clock& clock, int lifetime) : _clock(clock), _lifetime(lifetime) {}

  int lifetime() const { return _lifetime; }

  std::string Issue();
  Check Verify(std::string_view token);

 private:
  const engine::Clock& _clock;
  const int _lifetime;  // Seconds.
  std::mutex _mutex;
  std::map<std::string, double, std::less<>> _expiries;  // Token to the clock's seconds at which it ends.
};

// A text of `bytes` random bytes in lower-case hexadecimal, from the system's source of randomness.
std::string RandomHex(int bytes);

}  // namespace devserver
