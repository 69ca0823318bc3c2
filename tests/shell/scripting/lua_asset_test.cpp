#include "shell/scripting/lua_asset.h"

#include <openssl/evp.h>

#include "support/player_test_base.h"

namespace shell {
namespace {

using testing::HasSubstr;

// AES-128-CBC with PKCS#7 padding, the vector first.
std::string Seal(std::string_view script, std::string_view key, std::string_view vector) {
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  std::string sealed(script.size() + 16, '\0');
  auto* out = reinterpret_cast<unsigned char*>(sealed.data());
  int written = 0;
  int last = 0;
  EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                     reinterpret_cast<const unsigned char*>(vector.data()));
  EVP_EncryptUpdate(context, out, &written, reinterpret_cast<const unsigned char*>(script.data()),
                    static_cast<int>(script.size()));
  EVP_EncryptFinal_ex(context, out + written, &last);
  EVP_CIPHER_CTX_free(context);
  sealed.resize(static_cast<size_t>(written) + static_cast<size_t>(last));
  return std::string(vector) + sealed;
}

class LuaAssetTest : public support::PlayerTest {
 protected:
  LuaAssetTest() { settings.texts = {{LuaAsset::kKeySetting, "0123456789abcdef"}}; }
};

TEST_F(LuaAssetTest, DeciphersWithTheKeyOfItsSettingAndRefusesWhatDoesNot) {
  const std::string chunk = Seal("return 'sealed reel'", "0123456789abcdef", "fedcba9876543210");
  LuaAsset asset;
  asset.data = std::make_shared<reflect::ByteArray>(chunk);
  EXPECT_EQ(asset.GetDecodeBytes(), "return 'sealed reel'");

  const struct {
    std::string chunk;
    std::string key;
    std::string error;
  } refused[] = {
      {chunk, "short", "the key must be 16, 24 or 32 bytes long"},
      {chunk, "another key 16 b", "does not decipher"},
      {chunk.substr(0, 16), "0123456789abcdef", "whole blocks"},
      {chunk.substr(0, chunk.size() - 1), "0123456789abcdef", "whole blocks"},
  };
  for (const auto& [sealed, key, error] : refused) {
    EXPECT_THAT([&] { LuaAsset::Decode(sealed, key); }, testing::ThrowsMessage<base::Error>(HasSubstr(error)));
  }
}

}  // namespace
}  // namespace shell
