/*
 * Deciphers a script chunk with OpenSSL. GetDecodeBytes takes the chunk from the asset and the key
 * from the settings, and Decode checks both before any cipher work; absent data counts as an empty
 * chunk and is refused for its length.
 */
#include "shell/scripting/lua_asset.h"

#include <climits>

#include <openssl/evp.h>

#include "base/error.h"
#include "shell/core/app_const.h"

namespace shell {
namespace {

constexpr size_t kBlock = 16;

const EVP_CIPHER* CipherFor(size_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw base::Error("LuaAsset: the key must be 16, 24 or 32 bytes long");
  }
}

// Frees the context on each way out of Decode, throws included. Copying is deleted so that it is
// freed once.
struct CipherContext {
  CipherContext() : context(EVP_CIPHER_CTX_new()) {
    if (!context) throw std::bad_alloc();
  }
  CipherContext(const CipherContext&) = delete;
  ~CipherContext() { EVP_CIPHER_CTX_free(context); }
  EVP_CIPHER_CTX* context;
};

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

std::string LuaAsset::GetDecodeBytes() const {
  return Decode(data ? data->view() : std::string_view(), AppConst::Setting(kKeySetting));
}

std::string LuaAsset::Decode(std::string_view chunk, std::string_view key) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  // Taking the smaller size keeps a short chunk from wrapping below zero: 10 bytes give 0, 48 give
  // 32.
  const size_t sealed = chunk.size() - std::min(chunk.size(), kBlock);
  if (chunk.size() < 2 * kBlock || sealed % kBlock != 0 || sealed > INT_MAX) {
    throw base::Error("LuaAsset: a chunk is an initialisation vector and whole blocks");
  }
  const CipherContext cipherContext;
  EVP_CIPHER_CTX* context = cipherContext.context;
  std::string script(sealed, '\0');
  auto* out = reinterpret_cast<unsigned char*>(script.data());
  int written = 0;
  int last = 0;
  const bool deciphered =
      EVP_DecryptInit_ex(context, cipher, nullptr, Bytes(key), Bytes(chunk)) == 1 &&
      EVP_DecryptUpdate(context, out, &written, Bytes(chunk.substr(kBlock)), static_cast<int>(sealed)) == 1 &&
      EVP_DecryptFinal_ex(context, out + written, &last) == 1;
  if (!deciphered) throw base::Error("LuaAsset: the chunk does not decipher with this key");
  script.resize(static_cast<size_t>(written) + static_cast<size_t>(last));
  return script;
}

}  // namespace shell
