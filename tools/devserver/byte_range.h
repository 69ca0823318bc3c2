// Which bytes of a file a request's "Range" header asks for. Only one range of bytes is served in part; a request
// for several, or a header that cannot be read, gets the whole file, as a server may answer.
#pragma once

#include <cstdint>
#include <string_view>

namespace devserver {

struct ByteRange {
  enum Kind { kWhole, kPart, kUnsatisfiable };

  Kind kind = kWhole;
  int64_t first = 0;
  int64_t length = 0;  // Of the part, or of the whole file.
};

// `header` is empty when the request has none.
ByteRange ReadRange(std::string_view header, int64_t size);

}  // namespace devserver
