/*
 * Issues random tokens and checks them against a map from token to end time, which one mutex
 * guards. `Issue` also sweeps out old entries, so an expired token becomes an unknown one only
 * then.
 */
#include "devserver/token_issuer.h"

#include <random>

#include "engine/system/clock.h"

namespace devserver {

std::string RandomHex(int bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device source;
  std::string text;
  for (int index = 0; index < bytes; ++index) {
    const auto byte = static_cast<unsigned>(source()) & 0xFF;
    // High half first, two digits a byte: 0x0A gives "0a", so 20 bytes make 40 characters.
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

std::string TokenIssuer::Issue() {
  std::string token = RandomHex(20);
  const double now = _clock.Seconds();
  const std::lock_guard lock(_mutex);
  // Kept for a lifetime after they end, so that a late post is told that its token expired.
  std::erase_if(_expiries, [&](const auto& entry) { return entry.second + _lifetime <= now; });
  // With a lifetime of 3600, a token issued at 100 is valid before 3700, then expired, and can be
  // swept from 7300.
  _expiries.emplace(token, now + _lifetime);
  return token;
}

TokenIssuer::Check TokenIssuer::Verify(std::string_view token) {
  const std::lock_guard lock(_mutex);
  const auto found = _expiries.find(token);
  if (found == _expiries.end()) return Check::kUnknown;
  return _clock.Seconds() < found->second ? Check::kValid : Check::kExpired;
}

}  // namespace devserver
