// What the two word-table readers share: the table's bytes, a read position and the reading of one line. A line ends
// at CR, at LF or at the end of the data. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/text_asset.h"
#include "reflect/byte_array.h"

namespace shell {

class TableReader {
 public:
  // Null reads as the end of the data. The bytes are shared, not copied.
  explicit TableReader(std::shared_ptr<const reflect::ByteArray> bytes) : mBuffer(std::move(bytes)) {}
  explicit TableReader(const engine::TextAsset& asset) : mBuffer(asset.bytes()) {}

  bool canRead() const { return mBuffer && mOffset < mBuffer->size(); }

  // Nothing at the end of the data. Skipping empty lines also skips every control byte, tabs included, at the start of
  // a line, and with it the LF of a CR LF pair. Bytes that are not UTF-8 become U+FFFD; a byte-order mark stays.
  std::optional<std::string> ReadLine(bool skipEmptyLines);

 protected:
  std::shared_ptr<const reflect::ByteArray> mBuffer;
  size_t mOffset = 0;  // Just past the data, by one, after a last line without a line end.
};

}  // namespace shell
