#include "base/files.h"

#include <array>
#include <cerrno>

#include <fcntl.h>

#include "base/descriptor.h"
#include "base/error.h"

namespace base {
namespace {

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const Path& file) {
  const Descriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!input) return std::nullopt;
  std::string bytes;
  std::array<char, 65536> piece;
  while (const ssize_t count = ::read(input.get(), piece.data(), piece.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(piece.data(), count);
  }
  return bytes;
}

void ReplaceFile(const Path& file, std::string_view bytes) {
  std::error_code ignored;  // A folder that cannot be made shows as a file that cannot be opened.
  std::filesystem::create_directories(file.parent_path(), ignored);

  const Path draft = Path(file) += ".new";
  const Descriptor output(::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (output && WriteAll(output, bytes) && ::fsync(output.get()) == 0 && ::rename(draft.c_str(), file.c_str()) == 0) {
    return;
  }
  const std::string reason = std::generic_category().message(errno);
  ::unlink(draft.c_str());
  throw Error("Cannot write " + file.string() + ": " + reason);
}

std::optional<Path> Confine(const Path& folder, std::string_view name) {
  constexpr size_t kAbsent = std::string_view::npos;
  if (name.empty() || name.front() == '/' || name.find("..") != kAbsent || name.find('\0') != kAbsent) {
    return std::nullopt;
  }
  return folder / name;
}

}  // namespace base
