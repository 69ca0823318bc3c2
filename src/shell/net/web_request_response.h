// The body and status of a finished request, with its text made once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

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

  // Sets the size that a raw texture of the body has.
  std::shared_ptr<WebRequestResponse> InvokeWithParam(int w, int h);

  std::shared_ptr<reflect::ByteArray> Data;
  std::string dataAsText;  // Made again while empty.
  int64_t StatusCode = 0;
  int width = 0;
  int height = 0;
};

}  // namespace shell
