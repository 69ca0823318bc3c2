// The transfer thread's side of one request: its libcurl handle or its packaged file, and where the body goes. The
// worker owns it while it runs. The main thread may read the counters at any time, takes chunks under the lock, and
// reads `reply` once the transfer is handed over.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "base/descriptor.h"
#include "base/files.h"
#include "engine/http/reply.h"

namespace engine::http {

class Transfer {
 public:
  struct Options {
    std::string url;
    std::string method = "GET";
    std::vector<std::string> headers;  // "Name: value" lines that have been checked.
    std::optional<std::string> body;
    double timeout = 0;                  // Seconds for the whole exchange; 0 for none.
    std::optional<base::Path> file;      // Where a successful body goes.
    bool chunked = false;                // The body goes to the main thread in pieces.
    std::optional<base::Path> packaged;  // A file of the packaged folder to read in place of the URL.
    std::string refusal;                 // Why the URL cannot be reached, if it cannot.
  };

  // What the main thread learns while the transfer runs.
  struct Chunks {
    std::string bytes;
    int64_t status = 0;
    Headers headers;
    bool resume = false;  // The worker held the transfer back; it should go on.
  };

  // Bytes that wait for the main thread; beyond this the transfer waits for it.
  static constexpr size_t kChunkBacklog = 16 << 20;
  // A body in memory is given room for the length that its headers announce, up to this.
  static constexpr size_t kMaxReserve = size_t{1} << 30;

  explicit Transfer(Options options);
  Transfer(const Transfer&) = delete;
  ~Transfer();

  // Worker thread. Readies the libcurl handle or opens the packaged file; false when that ended the transfer.
  bool Open();
  CURL* handle() const { return _handle; }
  bool readsFile() const { return static_cast<bool>(_input); }
  // Reads the next piece of the packaged file. False once the transfer has ended.
  bool ReadPiece();
  void Finish(CURLcode code);
  void Cancel(std::string reason);
  bool ended() const { return reply.result != Result::InProgress; }

  // Whether the worker holds the transfer back until the main thread has taken its chunks. Worker thread.
  bool paused = false;

  // Any thread.
  bool isPost() const { return _options.method != "GET" && _options.method != "HEAD"; }
  uint64_t downloaded() const { return _downloaded.load(std::memory_order_relaxed); }
  uint64_t downloadSize() const { return _downloadSize.load(std::memory_order_relaxed); }
  uint64_t uploaded() const { return _uploaded.load(std::memory_order_relaxed); }
  uint64_t uploadSize() const { return _uploadSize.load(std::memory_order_relaxed); }

  // Main thread, while the transfer runs: what has arrived since the last call.
  Chunks TakeChunks();

  Reply reply;

 private:
  static size_t OnBody(char* bytes, size_t, size_t count, void* self);
  static size_t OnHeader(char* line, size_t, size_t count, void* self);
  static int OnProgress(void* self, curl_off_t downloadSize, curl_off_t downloaded, curl_off_t uploadSize,
                        curl_off_t uploaded);

  void Configure();
  void ReadHeaderLine(std::string_view line);
  // False when the main thread has too much to take yet; the piece is then kept for later.
  bool Receive(std::string_view bytes);
  void ReserveBody(size_t length);
  void End(Result result, std::string error);
  void Succeed();

  const Options _options;
  CURL* _handle = nullptr;
  curl_slist* _headerLines = nullptr;
  char _curlError[CURL_ERROR_SIZE] = {};
  std::string _statusLine;
  std::optional<base::DraftFile> _draft;
  std::optional<std::string> _dataError;
  base::Descriptor _input;

  std::atomic<uint64_t> _downloaded = 0;
  std::atomic<uint64_t> _downloadSize = 0;
  std::atomic<uint64_t> _uploaded = 0;
  std::atomic<uint64_t> _uploadSize = 0;

  std::mutex _chunksMutex;
  Chunks _chunks;
};

}  // namespace engine::http
