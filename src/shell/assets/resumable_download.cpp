/*
 * Start opens the temporary file and requests what is missing, and Receive appends each chunk
 * until position reaches len. The owner polls finished, then calls Finish to collect the error and
 * close the file, IsValid to check it and Copy to install it, in that order. The file on disk, not
 * the position field, decides where a new start resumes, so a transfer can stop at any point and
 * continue later.
 */
#include "shell/assets/resumable_download.h"

#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>

#include "base/error.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/http/request.h"
#include "engine/system/player.h"
#include "engine/system/preferences.h"
#include "shell/assets/assets.h"
#include "shell/assets/download_utility.h"
#include "shell/assets/file_path_utils.h"

namespace shell {
namespace {

constexpr int64_t kPartialContent = 206;

// Nothing for a missing path and for anything but a regular file, such as a folder.
std::optional<int64_t> SizeOf(const base::Path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_size;
}

}  // namespace

std::optional<base::Path> Download::TemporaryFileOf(const std::string& hash) {
  return base::Confine(engine::Player::Current().folders().cache(), hash);
}

void Download::Start() {
  error.clear();
  isFinished = canceled = false;
  _answerTaken = false;
  const std::optional<base::Path> file = TemporaryFileOf(hash);
  if (file) {
    std::error_code ignored;
    std::filesystem::create_directories(file->parent_path(), ignored);
    // O_APPEND puts each write at the current end of the file, so new bytes follow the old ones,
    // and after TakeAnswer empties the file they go to its beginning without a seek. A folder that
    // couldn't be created shows up here as a failed open.
    _stream = base::Descriptor(::open(file->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  }
  if (!_stream) {
    error = base::Format("Cannot open the temporary file of {0}", url);
    isFinished = true;
    return;
  }
  position = SizeOf(*file).value_or(0);
  // With len 1000 and 400 bytes on disk, the request below asks for "bytes=400-". With 1000 or
  // more nothing is sent, and a file that is too long is left for IsValid to reject.
  if (position >= len) {
    isFinished = true;
    return;
  }
  _request = std::make_shared<engine::http::Request>(url);
  _request->SetRequestHeader("Range", base::Format("bytes={0}-", position));
  // The download owns the request, so a strong pointer in the handler would form a cycle and keep
  // both alive.
  _request->SetChunkHandler([weak = weak_from_this()](const std::string& bytes) {
    if (const auto self = weak.lock()) static_cast<Download&>(*self).Receive(bytes);
  });
  _request->Send();
}

void Download::Receive(const std::string& bytes) {
  // Cancel and Finish close the stream and let go of _request, so these tests must come before the
  // response is looked at.
  if (canceled || bytes.empty() || !_stream) return;
  // An error page is not the file; `Finish` reports the status.
  if (!engine::http::IsSuccessStatus(_request->responseCode())) return;
  if (!_answerTaken) TakeAnswer();
  Write(bytes, 0, bytes.size());
  if (position >= len) isFinished = true;
}

void Download::TakeAnswer() {
  _answerTaken = true;
  if (_request->responseCode() != kPartialContent) {
    // The whole file, whatever was asked for.
    if (position > 0 && ::ftruncate(_stream.get(), 0) != 0) throw base::Error("Cannot empty the temporary file");
    position = 0;
    return;
  }
  const std::string range = _request->GetResponseHeader("Content-Range").value_or("");
  // For position 400, "bytes 400-999/1000" passes and "bytes 0-999/1000" throws, as appending it
  // would corrupt the file. The hyphen matters: without it, position 40 would also accept a part
  // starting at 400.
  if (!range.starts_with(base::Format("bytes {0}-", position))) {
    throw base::Error(base::Format("The server sent the part \"{0}\" for bytes from {1}", range, position));
  }
}

void Download::Write(const std::string& buffer, size_t index, size_t dataLength) {
  // Subtracting instead of adding index and dataLength keeps the test right even for values whose
  // sum would overflow.
  if (index > buffer.size() || dataLength > buffer.size() - index) throw base::Error("Writing past the buffer");
  const char* at = buffer.data() + index;
  // A write may take fewer bytes than it was given, so the loop goes on with the rest. If one
  // fails midway, position isn't advanced, but the next Start measures the file again.
  for (size_t left = dataLength; left > 0;) {
    const ssize_t written = ::write(_stream.get(), at, left);
    if (written <= 0) throw base::Error("Cannot write the temporary file of " + url);
    at += written;
    left -= static_cast<size_t>(written);
  }
  position += static_cast<int64_t>(dataLength);
}

void Download::CloseStream() {
  // Pushes the bytes to disk before the file is checked and moved into place.
  if (_stream) ::fsync(_stream.get());
  _stream = base::Descriptor();
}

void Download::Cancel(bool save) {
  CloseStream();
  if (!save) {
    if (const std::optional<base::Path> file = TemporaryFileOf(hash)) FilePathUtils::SafeDeleteFile(file->string());
  }
  // Set before the request is disposed, so a chunk delivered during that call is ignored.
  canceled = true;
  if (_request) _request->Dispose();
  _request.reset();
}

void Download::Retry() {
  Cancel(false);
  Start();
}

void Download::Finish() {
  if (_request) {
    using engine::http::Result;
    // The result and error must be taken before the request is disposed below.
    const Result result = _request->result();
    if (result == Result::ProtocolError) {
      error = base::Format("Error downloading [{0}]: [{1}] [{2}]", url, _request->responseCode(), _request->error());
    }
    if (result == Result::ConnectionError || result == Result::DataError) {
      error = base::Format("Error downloading [{0}]: [{1}]", url, _request->error());
    }
  }
  CloseStream();
  if (_request) _request->Dispose();
  _request.reset();
}

// A transfer that fails or ends short never sets isFinished, so the request's own end counts too.
// True therefore doesn't mean success; Finish and IsValid tell that.
bool Download::finished() const { return isFinished || (_request && _request->IsDone()); }

bool Download::IsValid() {
  const std::optional<base::Path> file = TemporaryFileOf(hash);
  const std::optional<int64_t> size = file ? SizeOf(*file) : std::nullopt;
  // A file that is not there was never downloaded.
  if (!size) {
    error = base::Format("The temporary file of {0} is missing", url);
    return false;
  }
  if (*size != len) {
    error = base::Format("文件长度校验不通过，期望值:{0}，实际值:{1}", len, *size);
    return false;
  }
  // Under any other setting, the matching size is enough.
  if (Assets::settings().verifyBy != VerifyBy::CRC) return true;
  std::ifstream stream(*file, std::ios::binary);
  const std::string actual = Utility::GetCRC32Hash(stream);
  // Only the expected text is lowered, so the match relies on GetCRC32Hash giving lower-case
  // digits.
  if (actual != base::ToLower(hash)) {
    error = base::Format("文件hash校验不通过，期望值:{0}，实际值:{1}", hash, actual);
    return false;
  }
  return true;
}

void Download::Copy() {
  const std::optional<base::Path> file = TemporaryFileOf(hash);
  if (!file || !SizeOf(*file)) return;
  // The move comes before the record, so a move that throws leaves no checksum stored for content
  // that isn't there.
  FilePathUtils::MoveFileOver(*file, filename);
  engine::Preferences::SetString(filename, hash);
}

std::string Download::ToString() const { return base::Format("{0}, size:{1}, hash:{2}", url, len, hash); }

}  // namespace shell
