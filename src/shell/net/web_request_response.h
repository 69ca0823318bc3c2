// The body and status of a finished request, with its text and its texture made once. The two texture views share
// one texture: whichever is made first is what both give from then on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "reflect/byte_array.h"

namespace shell {

class WebRequestResponse final : public reflect::Object {
 public:
  WebRequestResponse() = default;
  explicit WebRequestResponse(std::shared_ptr<reflect::ByteArray> data) : Data(std::move(data)) {}

  // 200 to 299, and 304.
  bool IsSuccess() const;

  // "" without data; else the body as UTF-8, with U+FFFD for what is not.
  const std::string& DataAsText();

  // None without data. A PNG or JPEG body, as non-readable RGBA pixels; throws `base::Error` for another.
  std::shared_ptr<engine::Texture> DataAsTexture2D();
  // None without data. The body as ASTC 6x6 blocks of a `width` by `height` texture; throws `base::Error` unless it
  // has exactly their length.
  std::shared_ptr<engine::Texture> RawDataAsTexture2D();

  // Sets the size that a raw texture of the body has.
  std::shared_ptr<WebRequestResponse> InvokeWithParam(int w, int h);

  std::shared_ptr<reflect::ByteArray> Data;
  std::string dataAsText;  // Made again while empty.
  int64_t StatusCode = 0;
  int width = 0;
  int height = 0;
  std::shared_ptr<engine::Texture> texture;
};

}  // namespace shell
