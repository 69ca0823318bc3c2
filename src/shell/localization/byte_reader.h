// Reads extra word tables in quoted CSV: a quoted cell may hold commas, doubled quotes and line breaks, and a literal
// backslash-n anywhere is a line break. A malformed table gives odd cells, never an error. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/files.h"
#include "shell/localization/better_list.h"
#include "shell/localization/table_reader.h"

namespace shell {

class ByteReader final : public TableReader {
 public:
  using TableReader::TableReader;

  // Over the whole file; nothing when it cannot be read.
  static std::optional<ByteReader> Open(const base::Path& path);

  using TableReader::ReadLine;
  std::optional<std::string> ReadLine() { return ReadLine(true); }

  // The next row, or null at the end of the data, where a quoted cell that is still open loses its row. The row is the
  // reader's own and is refilled by the next read.
  BetterList<std::string>* ReadCSV();

  // "key = value" lines from here on, trimmed; lines that begin with "//" and lines without both parts are skipped, and
  // a later key wins.
  std::map<std::string, std::string> ReadDictionary();

 private:
  BetterList<std::string> mTemp;
};

}  // namespace shell
