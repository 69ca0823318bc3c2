#include "support/locations.h"

#include <cstdlib>

#include "base/error.h"

namespace support {

base::Path SourceFolder() { return SOURCE_FOLDER; }

base::Path Program(std::string_view name) { return base::Path(PROGRAM_FOLDER) / name; }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "slotshell-XXXXXX";
  if (!mkdtemp(pattern.data())) throw base::Error("cannot make a temporary folder");
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace support
