// Reads the system word table: after the header, each line is a key, a comma and the text, which runs to the end of
// the line and may hold further commas. No quoting, no trimming. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "base/files.h"
#include "shell/localization/better_list.h"
#include "shell/localization/table_reader.h"

namespace shell {

class ByteReader;

class ByteReaderLite final : public TableReader {
 public:
  using TableReader::TableReader;

  // A reader of the quoted kind over the whole file; nothing when it cannot be read.
  static std::optional<ByteReader> Open(const base::Path& path);

  // The next non-empty line as two cells split at its first comma, or as one cell without a comma. Null at the end of
  // the data. The row is the reader's own and is refilled by the next read.
  BetterList<std::string>* ReadCSV();

 private:
  BetterList<std::string> mTemp;
};

}  // namespace shell
