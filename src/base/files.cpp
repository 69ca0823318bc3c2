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
  DraftFile draft(file);
  draft.Write(bytes);
  draft.Commit();
}

DraftFile::DraftFile(Path file) : _file(std::move(file)), _draft(Path(_file) += ".new") {
  std::error_code ignored;  // A folder that cannot be made shows as a file that cannot be opened.
  std::filesystem::create_directories(_file.parent_path(), ignored);
  _output = Descriptor(::open(_draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!_output) Fail();
}

DraftFile::~DraftFile() {
  if (_output) ::unlink(_draft.c_str());
}

void DraftFile::Write(std::string_view bytes) {
  if (!_output || !WriteAll(_output, bytes)) Fail();
}

void DraftFile::Commit() {
  if (!_output || ::fsync(_output.get()) != 0 || ::rename(_draft.c_str(), _file.c_str()) != 0) Fail();
  _output = Descriptor();
}

void DraftFile::Fail() {
  const std::string reason = std::generic_category().message(errno);
  if (_output) ::unlink(_draft.c_str());
  _output = Descriptor();
  throw Error("Cannot write " + _file.string() + ": " + reason);
}

std::optional<Path> Confine(const Path& folder, std::string_view name) {
  constexpr size_t kAbsent = std::string_view::npos;
  if (name.empty() || name.front() == '/' || name.find("..") != kAbsent || name.find('\0') != kAbsent) {
    return std::nullopt;
  }
  return folder / name;
}

}  // namespace base
