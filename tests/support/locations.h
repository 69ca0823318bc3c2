// Where the tests find the repository and the built programs, and folders of their own.
#pragma once

#include <string_view>

#include "base/files.h"

namespace support {

base::Path SourceFolder();
base::Path Program(std::string_view name);

// Removed with all that is in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const base::Path& path() const { return _path; }
  base::Path operator/(const base::Path& name) const { return _path / name; }

 private:
  base::Path _path;
};

}  // namespace support
