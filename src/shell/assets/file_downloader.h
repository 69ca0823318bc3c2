// A download handler that passes a response's body on as it arrives, piece by piece, with the bytes so far and the
// progress. Nothing in the shell makes one; scripts may. Main thread only.
//
// It attaches itself to the request it is given, which must not have been sent yet: each piece of the body reaches
// `ReceiveData`, the first after `ReceiveContentLengthHeader`, and a successful end reaches `CompleteContent`. A piece
// that it refuses ends the request with a data error.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "engine/scene/routine.h"
#include "reflect/byte_array.h"
#include "reflect/object.h"

namespace engine::http {
class Request;
}

namespace shell {

class FileDownLoader final : public reflect::Object {
 public:
  // `path` and `bufferSize` are not used: the engine hands the body over in pieces of its own.
  FileDownLoader(const std::string& path, std::shared_ptr<engine::http::Request> request, int bufferSize);
  ~FileDownLoader() override;

  // Takes the size from the "Content-Length" header when it can be read, else `contentLength`.
  void ReceiveContentLengthHeader(uint64_t contentLength);
  // Refuses an empty piece, and any piece of a reply whose status is 400 or above.
  bool ReceiveData(const std::string& data, int dataLength);
  void CompleteContent();

  // From 0 to 1; 0 while the size is not known.
  float GetProgress() const;
  // The body is never kept.
  std::shared_ptr<reflect::ByteArray> GetData() const { return nullptr; }
  std::optional<std::string> GetText() const { return std::nullopt; }

  base::Event<> startDownloadEvent;
  base::Event<uint64_t> downloadedSizeUpdateEvent;          // Bytes so far.
  base::Event<float, float> downloadedProgressUpdateEvent;  // Progress, and 0.
  base::Event<const std::string&, int> receiveDataHandler;  // The piece and its length.
  base::Event<> downloadCompleteEvent;

  int64_t curFileSize = 0;
  int64_t totalFileSize = 0;
  int64_t lastDataSize = 0;
  bool _isComplete = false;

 private:
  struct Link;

  // Tells the handler of a successful end, if it is still there.
  static engine::Routine AwaitEnd(std::shared_ptr<engine::http::Request> request, std::shared_ptr<Link> link);

  std::shared_ptr<engine::http::Request> _request;
  std::shared_ptr<Link> _link;  // How the request finds this handler while it lives.
};

}  // namespace shell
