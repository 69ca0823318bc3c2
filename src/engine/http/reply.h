// What a request gets back, and how it ended. The transfer thread fills it in; the main thread reads it once it is
// handed over.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine::http {

enum class Result {
  InProgress,
  Success,          // A status from 200 to 299, or 304; or a file of the packaged folder that was read.
  ConnectionError,  // No complete reply: refused, timed out, cut off, aborted, or a URL or redirect that is refused.
  ProtocolError,    // A complete reply with any other status.
  DataError,        // The reply came but could not be kept: the file would not take it, or the chunk handler raised.
};

// Header names in lower case; a repeated header is joined with ", ".
using Headers = std::map<std::string, std::string, std::less<>>;

struct Reply {
  Result result = Result::InProgress;
  int64_t status = 0;
  std::string error;
  Headers headers;
  std::string body;  // Only when the body is kept in memory.
};

// 200 to 299, and 304, which says that what the client has is still good.
inline bool IsSuccessStatus(int64_t status) { return (status >= 200 && status <= 299) || status == 304; }

}  // namespace engine::http
