#include "shell/store/secret_mask.h"

#include <regex>

namespace shell {
namespace {

// Aptoide's token, the Play store's signature, Samsung's signature and its purchase id, which consumes the purchase.
// A member may stand in a JSON string, with its quotes escaped.
const std::regex& SecretMember() {
  static const std::regex member(
      R"re(((\\*)"(token|purchaseToken|signature|mUdpSignature|mPurchaseId)\2"\s*:\s*\2")((?:[^"\\]|\\[^"])*))re");
  return member;
}

}  // namespace

std::string MaskSecret(std::string_view secret) {
  constexpr size_t kShown = 4;
  if (secret.size() <= 3 * kShown) return "***";
  return "***" + std::string(secret.substr(secret.size() - kShown));
}

std::string MaskSecrets(std::string_view text) {
  std::string masked;
  auto from = text.begin();
  for (std::cregex_iterator match(text.begin(), text.end(), SecretMember()), end; match != end; ++match) {
    masked.append(from, (*match)[4].first);
    masked += MaskSecret(std::string_view((*match)[4].first, (*match)[4].second));
    from = (*match)[4].second;
  }
  masked.append(from, text.end());
  return masked;
}

}  // namespace shell
