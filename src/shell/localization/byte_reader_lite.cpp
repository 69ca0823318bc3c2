/*
 * Splits lines into rows held in one reused list, and leaves opening a file to the quoted-CSV
 * reader.
 */
#include "shell/localization/byte_reader_lite.h"

#include "shell/localization/byte_reader.h"

namespace shell {

std::optional<ByteReader> ByteReaderLite::Open(const base::Path& path) { return ByteReader::Open(path); }

BetterList<std::string>* ByteReaderLite::ReadCSV() {
  mTemp.Clear();
  const std::optional<std::string> line = ReadLine(true);
  if (!line) return nullptr;
  const size_t comma = line->find(',');
  if (comma == std::string::npos) {
    mTemp.Add(*line);
  } else {
    mTemp.Add(line->substr(0, comma));
    // "key,a,b" gives "key" and "a,b"; "key," gives an empty second cell.
    mTemp.Add(line->substr(comma + 1));
  }
  return &mTemp;
}

}  // namespace shell
