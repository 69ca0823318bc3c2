// One HTTP exchange, or one read of a packaged file, carried by the shared transfer thread. Set it up, `Send` it, and
// wait for it: a routine can `co_await` it. Its result is handed over on the main thread at the start of a frame;
// the transfer itself runs at the network's speed.
//
// A URL is http:// or https://, or else the path of a file in the packaged folder, as `Application.packagedPath`
// begins it: that file is read as a reply with status 200, or fails with a protocol error and status 404 when it is
// missing. A path outside the folder, and any other scheme, fail with a connection error.
//
// Certificates are always checked. Redirects are followed, to http and https only. The request sends only the content
// type that it is given, if any. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/callback.h"
#include "base/files.h"
#include "engine/http/reply.h"
#include "engine/scene/routine.h"
#include "reflect/byte_array.h"

namespace engine::http {

class Transfer;

class Request final : public Waitable {
 public:
  // Receives the body piece by piece, on the main thread.
  using ChunkHandler = base::Callback<void(const std::string& bytes)>;

  explicit Request(std::string url, std::string method = "GET");

  // These set the request up before it is sent, and throw `base::Error` after that. A header name must be a token
  // and a value must not break the line; a header replaces one of the same name in any case.
  void SetMethod(std::string method);
  void SetRequestHeader(std::string_view name, std::string_view value);
  std::optional<std::string> GetRequestHeader(std::string_view name) const;
  void SetUploadData(std::string bytes);
  // For the whole exchange, in seconds; 0 waits for ever.
  void SetTimeout(double seconds);
  // A successful body replaces this file whole; after any other end the file is as it was.
  void SetDownloadFile(base::Path file);
  // The body goes to the handler at the start of each frame, and the request keeps none of it. An error that the
  // handler raises ends the request with a data error.
  void SetChunkHandler(ChunkHandler handler);

  // Once. Throws `base::Error` for a request that was sent or aborted before.
  void Send();

  // A request in flight ends at once with a connection error.
  void Abort();
  // Aborts, and lets the body go.
  void Dispose();

  bool IsDone() const override { return _reply.result != Result::InProgress; }
  bool isSent() const { return _sent; }
  Result result() const { return _reply.result; }
  const std::string& error() const { return _reply.error; }
  int64_t responseCode() const { return _reply.status; }
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  const Headers& responseHeaders() const { return _reply.headers; }

  // From 0 to 1; 0 while the size is not known, 1 once the request has succeeded.
  float downloadProgress() const;
  float uploadProgress() const;
  uint64_t downloadedBytes() const;
  uint64_t uploadedBytes() const;

  // The body, when it was kept in memory. The array is made once and shared.
  const std::shared_ptr<reflect::ByteArray>& data();
  std::string_view text() const;

  const std::string& url() const { return _url; }
  const std::string& method() const { return _method; }
  double timeout() const { return _timeout; }
  const std::optional<base::Path>& downloadFile() const { return _file; }

 private:
  friend class Client;

  void CheckUnsent() const;
  std::optional<base::Path> PackagedFile() const;
  void DeliverChunks();
  void HandOver();
  void End(Result result, std::string error);

  std::string _url;
  std::string _method;
  std::vector<std::pair<std::string, std::string>> _headers;
  std::optional<std::string> _body;
  double _timeout = 0;
  std::optional<base::Path> _file;
  ChunkHandler _onChunk;

  bool _sent = false;
  std::shared_ptr<Transfer> _transfer;  // While it runs.
  Reply _reply;
  std::shared_ptr<reflect::ByteArray> _data;
  // What the transfer had done when it ended.
  uint64_t _downloaded = 0;
  uint64_t _uploaded = 0;
  float _downloadProgress = 0;
  float _uploadProgress = 0;
};

}  // namespace engine::http
