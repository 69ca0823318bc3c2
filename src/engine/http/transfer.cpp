/*
 * Carries one exchange on the worker thread, either through libcurl or by reading a packaged file
 * piece by piece. `Open` prepares the source; libcurl's callbacks or `ReadPiece` then pass the
 * body to `Receive`, which puts it in the chunk backlog, a draft file or `reply.body`. The result
 * is set in `End` alone, and the first one stays. `_chunksMutex` guards `_chunks`, and the
 * counters are atomic; `reply` has no lock, so the main thread must leave it alone until the
 * hand-over.
 */
#include "engine/http/transfer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include "base/error.h"
#include "base/text.h"

namespace engine::http {
namespace {

// Large pieces keep a loopback transfer from being bound by the number of calls.
constexpr long kReceiveBuffer = 512 * 1024;
constexpr size_t kFilePiece = 256 * 1024;
constexpr long kMaxRedirects = 10;
constexpr double kLongestTimeout = 1e9;  // Seconds; beyond it a time-out would not fit libcurl's milliseconds.
// 2 MiB. It must stay a power of two, because `ReserveBody` rounds with a mask made from it.
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;

// `curl_easy_setopt` is variadic and converts nothing, so `Value` must be exactly the type that
// the option expects: hence `1L` and the casts in `Configure`.
template <class Value>
void Set(CURL* handle, CURLoption option, Value value) {
  if (const CURLcode code = curl_easy_setopt(handle, option, value); code != CURLE_OK) {
    throw base::Error(std::string("libcurl refused an option: ") + curl_easy_strerror(code));
  }
}

}  // namespace

Transfer::Transfer(Options options) : _options(std::move(options)) {}

Transfer::~Transfer() {
  // The handle goes before the header list, since libcurl keeps only a pointer to the list.
  if (_handle) curl_easy_cleanup(_handle);
  curl_slist_free_all(_headerLines);
}

bool Transfer::Open() {
  if (!_options.refusal.empty()) {
    End(Result::ConnectionError, _options.refusal);
    return false;
  }
  if (_options.packaged) {
    _input = base::Descriptor(::open(_options.packaged->c_str(), O_RDONLY | O_CLOEXEC));
    struct stat facts {};
    // Opening a directory for reading succeeds, so the file type is checked as well.
    if (!_input || ::fstat(_input.get(), &facts) != 0 || !S_ISREG(facts.st_mode)) {
      reply.status = 404;
      End(Result::ProtocolError, "Not found: " + _options.packaged->string());
      return false;
    }
    _downloadSize = facts.st_size;
    if (!_options.chunked && !_options.file) ReserveBody(facts.st_size);
    reply.status = 200;
    // The main thread may already be taking chunks, so it learns the status through `_chunks` and
    // not from `reply`.
    const std::lock_guard lock(_chunksMutex);
    _chunks.status = reply.status;
    return true;
  }
  _handle = curl_easy_init();
  if (!_handle) {
    End(Result::ConnectionError, "libcurl could not make a handle");
    return false;
  }
  try {
    Configure();
  } catch (const base::Error& error) {
    End(Result::ConnectionError, error.what());
    return false;
  }
  return true;
}

void Transfer::Configure() {
  CURL* handle = _handle;
  // libcurl keeps this pointer here and for the callbacks, so the transfer must stay at its
  // address for as long as the handle lives.
  Set(handle, CURLOPT_PRIVATE, this);
  Set(handle, CURLOPT_URL, _options.url.c_str());
  // Keeps libcurl from using signals for its time-outs, which does not go with several threads.
  Set(handle, CURLOPT_NOSIGNAL, 1L);
  Set(handle, CURLOPT_ERRORBUFFER, _curlError);
  Set(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  Set(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Set(handle, CURLOPT_FOLLOWLOCATION, 1L);
  Set(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  Set(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  Set(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  Set(handle, CURLOPT_BUFFERSIZE, kReceiveBuffer);
  // 2.5 seconds become 2500, and 0 stays 0, which libcurl takes as no limit. An infinite time-out
  // is cut to the longest one.
  Set(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::min(_options.timeout, kLongestTimeout) * 1000));
  Set(handle, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  Set(handle, CURLOPT_WRITEDATA, this);
  Set(handle, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  Set(handle, CURLOPT_HEADERDATA, this);
  Set(handle, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
  Set(handle, CURLOPT_XFERINFODATA, this);
  // Progress reports are off by default; without this `OnProgress` is not called and the counters
  // stay at 0.
  Set(handle, CURLOPT_NOPROGRESS, 0L);

  const std::string& method = _options.method;
  const bool sendsBody = _options.body || method == "POST" || method == "PUT" || method == "PATCH";
  if (method == "HEAD") {
    // Naming HEAD as a custom request would leave libcurl waiting for a body that does not come.
    Set(handle, CURLOPT_NOBODY, 1L);
  } else if (sendsBody) {
    // The size is given because the body may hold zero bytes. libcurl does not copy the data: it
    // reads from `_options`, which lives as long as the handle.
    Set(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_options.body ? _options.body->size() : 0));
    Set(handle, CURLOPT_POSTFIELDS, _options.body ? _options.body->data() : "");
    // Setting post fields makes the request a POST, so any other verb is put back by name. A GET
    // with upload data goes out as a GET with a body.
    if (method != "POST") Set(handle, CURLOPT_CUSTOMREQUEST, method.c_str());
  } else if (method != "GET") {
    Set(handle, CURLOPT_CUSTOMREQUEST, method.c_str());
  }

  bool typed = false;
  bool expects = false;
  for (const std::string& line : _options.headers) {
    // A line is "Name: value", or "Name;" for an empty value, so the name ends at whichever sign
    // comes first.
    const std::string name = base::ToLower(line.substr(0, line.find_first_of(":;")));
    typed |= name == "content-type";
    expects |= name == "expect";
    _headerLines = curl_slist_append(_headerLines, line.c_str());
  }
  // Without these, libcurl would label every body as a form and hold large ones back for a second.
  if (sendsBody && !typed) _headerLines = curl_slist_append(_headerLines, "Content-Type:");
  if (sendsBody && !expects) _headerLines = curl_slist_append(_headerLines, "Expect:");
  Set(handle, CURLOPT_HTTPHEADER, _headerLines);
}

bool Transfer::ReadPiece() {
  if (paused) return true;
  std::string piece(kFilePiece, '\0');
  const ssize_t count = ::read(_input.get(), piece.data(), piece.size());
  if (count < 0) {
    // An interrupted read has taken nothing; the next call tries again.
    if (errno == EINTR) return true;
    End(Result::ConnectionError, "Cannot read " + _options.packaged->string() + ": " + std::strerror(errno));
    return false;
  }
  if (count == 0) {
    Succeed();
    return false;
  }
  piece.resize(count);
  if (!Receive(piece)) {
    ::lseek(_input.get(), -count, SEEK_CUR);  // Read again once the main thread has caught up.
    return true;
  }
  // Counted only once the piece was kept, so a piece that is read twice counts once.
  _downloaded += count;
  // `Receive` also returns true when the draft file failed, and has then ended the transfer.
  return !ended();
}

void Transfer::Finish(CURLcode code) {
  long status = 0;
  curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
  reply.status = status;
  // Comes first: an error in a callback also makes libcurl report a failure, and its message would
  // say less than the one kept here.
  if (_dataError) return End(Result::DataError, *_dataError);
  if (code != CURLE_OK) return End(Result::ConnectionError, _curlError[0] ? _curlError : curl_easy_strerror(code));
  if (IsSuccessStatus(status)) return Succeed();
  const std::string_view line = base::Trim(_statusLine);
  End(Result::ProtocolError, line.empty() ? "HTTP " + std::to_string(status) : std::string(line));
}

void Transfer::Cancel(std::string reason) { End(Result::ConnectionError, std::move(reason)); }

void Transfer::Succeed() {
  if (_options.file) {
    try {
      // An empty body never reaches `Receive`, so the draft is made here and an empty file
      // replaces the old one.
      if (!_draft) _draft.emplace(*_options.file);
      _draft->Commit();
    } catch (const base::Error& error) {
      return End(Result::DataError, error.what());
    }
  }
  End(Result::Success, {});
}

void Transfer::End(Result result, std::string error) {
  // The first end wins: cancelling a transfer that has finished changes nothing.
  if (ended()) return;
  reply.result = result;
  reply.error = std::move(error);
  _draft.reset();  // A committed draft is in place; any other is removed.
  _input = base::Descriptor();
}

Transfer::Chunks Transfer::TakeChunks() {
  const std::lock_guard lock(_chunksMutex);
  // The headers are copied, since they are stored once per reply and each call hands them out
  // again.
  Chunks taken{.bytes = std::move(_chunks.bytes), .status = _chunks.status, .headers = _chunks.headers};
  taken.resume = std::exchange(_chunks.resume, false);
  // A string that was moved from may hold anything, so it is emptied before more is appended.
  _chunks.bytes.clear();
  return taken;
}

bool Transfer::Receive(std::string_view bytes) {
  if (_options.chunked) {
    const std::lock_guard lock(_chunksMutex);
    // Tested before the piece is added, so the backlog may pass the limit by one piece. On false
    // nothing was kept: libcurl offers the same bytes again after a pause, and `ReadPiece` steps
    // back in the file.
    if (_chunks.bytes.size() >= kChunkBacklog) {
      paused = _chunks.resume = true;
      return false;
    }
    _chunks.bytes.append(bytes);
  } else if (_options.file) {
    try {
      if (!_draft) _draft.emplace(*_options.file);
      _draft->Write(bytes);
    } catch (const base::Error& error) {
      _dataError = error.what();
      // A packaged file has no libcurl to stop and no call to `Finish`, so the error ends it here.
      if (readsFile()) End(Result::DataError, *_dataError);
    }
  } else {
    reply.body.append(bytes);
  }
  return true;
}

// An exception must not pass through libcurl: it ends the transfer instead.
size_t Transfer::OnBody(char* bytes, size_t, size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  try {
    if (!transfer.Receive({bytes, count})) return CURL_WRITEFUNC_PAUSE;
  } catch (const std::exception& error) {
    transfer._dataError = error.what();
  }
  return transfer._dataError ? CURL_WRITEFUNC_ERROR : count;
}

size_t Transfer::OnHeader(char* line, size_t, size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  try {
    transfer.ReadHeaderLine({line, count});
    return count;
  } catch (const std::exception& error) {
    transfer._dataError = error.what();
    // Fewer bytes than were given make libcurl fail the transfer, and `Finish` then reports
    // `_dataError`.
    return 0;
  }
}

void Transfer::ReadHeaderLine(std::string_view line) {
  if (line.starts_with("HTTP/")) {  // A new reply: after a redirect, or after "100 Continue".
    _statusLine = line;
    reply.headers.clear();
    return;
  }
  const size_t colon = line.find(':');
  if (colon != std::string_view::npos) {
    std::string& value = reply.headers[base::ToLower(base::Trim(line.substr(0, colon)))];
    // Two lines with the values "a" and "b" become "a, b".
    value += (value.empty() ? "" : ", ") + std::string(base::Trim(line.substr(colon + 1)));
    return;
  }
  // The blank line closes the headers, and only then are they complete enough to publish or to
  // size the body by.
  if (!base::Trim(line).empty()) return;
  long status = 0;
  curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
  if (_options.chunked) {
    const std::lock_guard lock(_chunksMutex);
    _chunks.status = status;
    _chunks.headers = reply.headers;
  } else if (!_options.file && IsSuccessStatus(status)) {
    const auto length = reply.headers.find("content-length");
    // A length that does not parse counts as 0, for which nothing is reserved.
    if (length != reply.headers.end()) ReserveBody(base::ParseNumber<size_t>(length->second).value_or(0));
  }
}

void Transfer::ReserveBody(size_t length) {
  if (length <= reply.body.capacity() || length > kMaxReserve) return;
  reply.body.reserve(length);
  // Huge pages spare a large body most of its page faults, which cost more than the copying itself.
  char* const data = reply.body.data();
  const auto start = reinterpret_cast<uintptr_t>(data);
  // Start is rounded up and end down, so that only whole huge pages inside the buffer are named. A
  // buffer of 6 MiB at address 3 MiB gives 4 to 8 MiB; a small one gives no range, and the call is
  // skipped. The advice may fail without harm to the body.
  const uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t last = (start + reply.body.capacity()) & ~(kHugePage - 1);
  if (last > first) ::madvise(data + (first - start), last - first, MADV_HUGEPAGE);
}

int Transfer::OnProgress(void* self, curl_off_t downloadSize, curl_off_t downloaded, curl_off_t uploadSize,
                         curl_off_t uploaded) {
  auto& transfer = *static_cast<Transfer*>(self);
  // Relaxed order is enough: each counter is read by itself, and no other data is published
  // through it.
  transfer._downloadSize.store(downloadSize, std::memory_order_relaxed);
  transfer._downloaded.store(downloaded, std::memory_order_relaxed);
  transfer._uploadSize.store(uploadSize, std::memory_order_relaxed);
  transfer._uploaded.store(uploaded, std::memory_order_relaxed);
  // Any other value could make libcurl abort the transfer.
  return 0;
}

}  // namespace engine::http
