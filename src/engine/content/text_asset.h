// The bytes of a bundle entry as they are: a script pickle, a word table, a map.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/asset.h"
#include "reflect/byte_array.h"

namespace engine {

class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string bytes) : _bytes(std::make_shared<reflect::ByteArray>(std::move(bytes))) {}

  std::string_view text() const { return _bytes->view(); }

  // Shared: a script that writes into them changes the asset.
  const std::shared_ptr<reflect::ByteArray>& bytes() const { return _bytes; }

 private:
  std::shared_ptr<reflect::ByteArray> _bytes;
};

}  // namespace engine
