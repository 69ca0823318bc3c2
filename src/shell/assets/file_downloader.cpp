#include "shell/assets/file_downloader.h"

#include <charconv>

#include "base/error.h"
#include "engine/http/request.h"
#include "shell/core/logger.h"
#include "shell/net/http_network.h"

namespace shell {

using engine::http::Request;

struct FileDownLoader::Link {
  FileDownLoader* handler;
  bool started = false;
};

FileDownLoader::FileDownLoader(const std::string& /*path*/, std::shared_ptr<Request> request, int /*bufferSize*/)
    : _request(std::move(request)), _link(std::make_shared<Link>(Link{this})) {
  if (!_request) throw base::Error("A download handler needs a request");
  _request->SetChunkHandler([link = _link](const std::string& bytes) {
    FileDownLoader* const handler = link->handler;
    if (!handler) return;
    if (!std::exchange(link->started, true)) handler->ReceiveContentLengthHeader(0);
    if (!handler->ReceiveData(bytes, static_cast<int>(bytes.size()))) {
      throw base::Error("The download handler refused the reply");
    }
  });
  HttpNetwork::Instance().StartCoroutineFix(AwaitEnd(_request, _link));
}

FileDownLoader::~FileDownLoader() { _link->handler = nullptr; }

engine::Routine FileDownLoader::AwaitEnd(std::shared_ptr<Request> request, std::shared_ptr<Link> link) {
  co_await request;
  if (link->handler && request->result() == engine::http::Result::Success) link->handler->CompleteContent();
}

void FileDownLoader::ReceiveContentLengthHeader(uint64_t contentLength) {
  totalFileSize = static_cast<int64_t>(contentLength);
  if (const std::optional<std::string> header = _request->GetResponseHeader("Content-Length")) {
    int64_t length = 0;
    const char* const end = header->data() + header->size();
    const auto [stop, error] = std::from_chars(header->data(), end, length);
    if (error == std::errc() && stop == end) {
      totalFileSize = length;
    } else if (error == std::errc::result_out_of_range) {
      Logger::LogWarning("PavexUWR : GetResponseHeader Content-Length Other : " + *header + " Exception: too large");
    } else {
      Logger::LogWarning("PavexUWR : GetResponseHeader Content-Length : " + *header + " Exception: not a number");
    }
  }
  startDownloadEvent.Raise();
}

bool FileDownLoader::ReceiveData(const std::string& data, int dataLength) {
  if (dataLength <= 0 || _request->responseCode() >= 400) return false;
  curFileSize += dataLength;
  lastDataSize = curFileSize;
  downloadedSizeUpdateEvent.Raise(static_cast<uint64_t>(curFileSize));
  downloadedProgressUpdateEvent.Raise(GetProgress(), 0);
  receiveDataHandler.Raise(data, dataLength);
  return true;
}

void FileDownLoader::CompleteContent() {
  _isComplete = true;
  downloadCompleteEvent.Raise();
}

float FileDownLoader::GetProgress() const {
  return totalFileSize > 0 ? static_cast<float>(static_cast<double>(curFileSize) / totalFileSize) : 0;
}

}  // namespace shell
