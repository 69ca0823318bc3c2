// Files as wholes: read at once, replaced at once, and never reached outside the folder they belong in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/descriptor.h"

namespace base {

using Path = std::filesystem::path;

// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const Path& file);

// Writes beside the file, syncs and renames, so that a kill leaves the old content or the new. Makes missing folders.
// Throws `Error` and leaves the old content when it cannot.
void ReplaceFile(const Path& file, std::string_view bytes);

// A file written beside its place, piece by piece, and put there whole by `Commit`; until then the old content stays.
// A draft that is not committed is removed.
class DraftFile {
 public:
  // Makes missing folders. Throws `Error` when the draft cannot be made.
  explicit DraftFile(Path file);
  DraftFile(const DraftFile&) = delete;
  ~DraftFile();

  // These two throw `Error`; after a failure the draft is gone.
  void Write(std::string_view bytes);
  void Commit();

 private:
  [[noreturn]] void Fail();

  Path _file;
  Path _draft;
  Descriptor _output;
};

// Where a name from outside lies in `folder`. Nothing for a name that is empty or rooted, or holds ".." or a NUL.
std::optional<Path> Confine(const Path& folder, std::string_view name);

}  // namespace base
