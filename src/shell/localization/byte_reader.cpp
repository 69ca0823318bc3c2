#include "shell/localization/byte_reader.h"

#include "base/text.h"

namespace shell {
namespace {

std::string WithLineBreaks(std::string_view line) { return base::ReplaceAll(line, "\\n", "\n"); }

// The text of a quoted cell between its quotes.
std::string Unquoted(std::string_view cell) { return base::ReplaceAll(cell, "\"\"", "\""); }

}  // namespace

std::optional<ByteReader> ByteReader::Open(const base::Path& path) {
  std::optional<std::string> bytes = base::ReadFile(path);
  if (!bytes) return std::nullopt;
  return ByteReader(std::make_shared<reflect::ByteArray>(std::move(*bytes)));
}

BetterList<std::string>* ByteReader::ReadCSV() {
  mTemp.Clear();
  std::string line;
  bool quoted = false;
  size_t cellStart = 0;
  // A quoted cell that goes on past its line brings the next line in and is scanned again from its start.
  while (canRead()) {
    const std::optional<std::string> next = ReadLine(!quoted);
    if (!next) return nullptr;
    if (quoted) {
      line += '\n';
      line += WithLineBreaks(*next);
    } else {
      line = WithLineBreaks(*next);
      cellStart = 0;
    }

    for (size_t at = cellStart; at < line.size(); ++at) {
      if (line[at] == ',') {
        if (!quoted) {
          mTemp.Add(line.substr(cellStart, at - cellStart));
          cellStart = at + 1;
        }
      } else if (line[at] == '"' && !quoted) {
        // What stood between the last comma and the quote is dropped.
        quoted = true;
        cellStart = at + 1;
      } else if (line[at] == '"') {
        if (at + 1 == line.size()) {
          mTemp.Add(Unquoted(std::string_view(line).substr(cellStart, at - cellStart)));
          return &mTemp;
        }
        if (line[at + 1] == '"') {
          ++at;
          continue;
        }
        mTemp.Add(Unquoted(std::string_view(line).substr(cellStart, at - cellStart)));
        quoted = false;
        // Without a comma next, the cell start stays, and the quoted text up to the next comma is one more cell.
        if (line[at + 1] == ',') cellStart = ++at + 1;
      }
    }

    if (cellStart >= line.size()) {
      mTemp.Add({});
      return &mTemp;
    }
    if (!quoted) {
      mTemp.Add(line.substr(cellStart));
      return &mTemp;
    }
  }
  return nullptr;
}

std::map<std::string, std::string> ByteReader::ReadDictionary() {
  std::map<std::string, std::string> dictionary;
  while (const std::optional<std::string> line = ReadLine(true)) {
    if (line->starts_with("//")) continue;
    const std::string_view text = *line;
    const size_t keyStart = text.find_first_not_of('=');
    if (keyStart == std::string_view::npos) continue;
    const size_t separator = text.find('=', keyStart);
    if (separator == std::string_view::npos) continue;
    const size_t valueStart = text.find_first_not_of('=', separator);
    if (valueStart == std::string_view::npos) continue;
    const std::string_view key = base::Trim(text.substr(keyStart, separator - keyStart));
    const std::string_view value = base::Trim(text.substr(valueStart));
    dictionary[std::string(key)] = WithLineBreaks(value);
  }
  return dictionary;
}

}  // namespace shell
