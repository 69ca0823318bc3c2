/*
 * Cuts one line at a time out of the shared bytes, keeping its place in mOffset between calls.
 */
#include "shell/localization/table_reader.h"

#include "base/utf8.h"

namespace shell {

std::optional<std::string> TableReader::ReadLine(bool skipEmptyLines) {
  const std::string_view data = mBuffer ? mBuffer->view() : std::string_view();
  if (skipEmptyLines) {
    while (mOffset < data.size() && static_cast<unsigned char>(data[mOffset]) < 0x20) ++mOffset;
  }
  if (mOffset >= data.size()) {
    // Brings back a position that the last line left one past the data.
    mOffset = data.size();
    return std::nullopt;
  }
  // Without a further line end the search gives npos, which the minimum turns into the data's
  // size, so an unended last line is still returned.
  const size_t end = std::min(data.find_first_of("\r\n", mOffset), data.size());
  std::string line = base::RepairUtf8(data.substr(mOffset, end - mOffset));
  mOffset = end + 1;
  return line;
}

}  // namespace shell
