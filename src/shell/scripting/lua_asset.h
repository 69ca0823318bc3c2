// A script chunk kept enciphered in a data asset. The chunk is a 16-byte initialisation vector and then AES in CBC
// mode with PKCS#7 padding; the key is the setting "LUA_ASSET_KEY", whose 16, 24 or 32 bytes choose AES-128, -192 or
// -256. Nothing in the shell loads scripts this way.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/data_asset.h"
#include "reflect/byte_array.h"

namespace shell {

class LuaAsset final : public engine::DataAsset {
 public:
  static constexpr const char* kKeySetting = "LUA_ASSET_KEY";

  // The script. Throws `base::Error` without a usable key or for a chunk that does not decipher.
  std::string GetDecodeBytes() const;

  static std::string Decode(std::string_view chunk, std::string_view key);

  std::shared_ptr<reflect::ByteArray> data;
};

}  // namespace shell
