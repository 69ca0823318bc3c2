// Deep links as the app is opened with them: decoding takes any text and gives valid UTF-8.
#include <cstdlib>

#include "base/utf8.h"
#include "shell/services/url_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string decoded = shell::UrlDecode({reinterpret_cast<const char*>(data), size});
  if (base::RepairUtf8(decoded) != decoded) std::abort();
  if (decoded.size() > 3 * size) std::abort();
  return 0;
}
