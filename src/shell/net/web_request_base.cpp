#include "shell/net/web_request_base.h"

#include "base/text.h"
#include "engine/http/request.h"
#include "engine/system/slots.h"
#include "shell/core/logger.h"
#include "shell/net/http_network.h"
#include "shell/net/web_request_response.h"

namespace shell {
namespace {

using engine::http::Request;
using engine::http::Result;

constexpr double kTimeout = 120;

bool HasContentType(const std::optional<HeaderTable>& header) {
  if (!header) return false;
  return std::ranges::any_of(*header, [](const auto& entry) { return base::ToLower(entry.first) == "content-type"; });
}

}  // namespace

WebRequestBase::Queue& WebRequestBase::queue() { return engine::Slot<Queue>(); }

void WebRequestBase::UpdateRequest() {
  Queue& state = queue();
  const size_t waiting = state._downLoadingPool.size();
  const size_t inFlight = state._downLoadingDict.size();
  for (const auto& [url, request] : state._downLoadingDict) {
    if (request->_request && request->_request->result() != Result::ConnectionError) {
      request->ProgressDownload = request->_request->downloadProgress();
    }
  }
  if (waiting == 0 || inFlight >= MAXSIZE) return;
  const std::shared_ptr<WebRequestBase> next = std::move(state._downLoadingPool.front());
  state._downLoadingPool.pop_front();
  next->Start();
}

void WebRequestBase::ClearRequestWaitingStatus() { queue()._downLoadingDict.clear(); }

void WebRequestBase::Recycle(std::shared_ptr<WebRequestBase> request) {
  auto& pool = queue()._pool;
  pool.push_back(std::move(request));
  if (pool.size() > kPoolLimit) pool.pop_front();
}

WebRequestBase::InFlight::InFlight(std::string url, const std::shared_ptr<WebRequestBase>& request)
    : _url(std::move(url)), _request(request) {
  queue()._downLoadingDict.insert_or_assign(_url, request);
}

WebRequestBase::InFlight::~InFlight() {
  auto* const queue = engine::FindSlot<Queue>();
  if (_ended || !queue) return;
  auto& table = queue->_downLoadingDict;
  const auto found = table.find(_url);
  if (found != table.end() && found->second == _request.lock()) table.erase(found);
  if (const auto request = _request.lock(); request && request->_request) request->_request->Abort();
}

void WebRequestBase::StartRequest(std::string url, HTTPMethods method, std::optional<HeaderTable> header,
                                  std::optional<std::string> jsonData, OnRequestFinishedDelegate finishedCallback,
                                  bool /*disableCache*/) {
  URL = std::move(url);
  _method = method;
  _header = std::move(header);
  _jsonData = std::move(jsonData);
  _finishedCallback = std::move(finishedCallback);
  if (method == HTTPMethods::Get) queue()._downLoadingPool.push_back(engine::Share(*this));
}

void WebRequestBase::Start() {
  try {
    HttpNetwork& network = HttpNetwork::Instance();
    if (_coRequest && !_coRequest->IsDone()) network.StopCoroutineFix(_coRequest);
    _coRequest = network.StartCoroutineFix(CoStart());
  } catch (const std::exception&) {  // A request that cannot start is dropped without a word, as it always was.
  }
}

engine::Routine WebRequestBase::CoStart() {
  if (_request) _request->Dispose();
  const std::string url = URL.value_or("");
  const auto request = std::make_shared<Request>(url);
  request->SetTimeout(kTimeout);
  if (_header) {
    for (const auto& [name, value] : *_header) request->SetRequestHeader(name, value);
  }
  if (_jsonData) {
    request->SetUploadData(*_jsonData);
    if (!HasContentType(_header)) request->SetRequestHeader("Content-Type", "application/json");
  }
  request->SetMethod(std::string(VerbOf(_method)));
  _request = request;
  InFlight entry(url, engine::Share(*this));
  request->Send();
  co_await request;
  entry.End();
  OnRequestFinished(request);
}

void WebRequestBase::OnRequestFinished(std::shared_ptr<Request> request) {
  queue()._downLoadingDict.erase(URL.value_or(""));
  if (request->result() == Result::Success && _finishedCallback) {
    const auto response = std::make_shared<WebRequestResponse>(request->data());
    response->StatusCode = request->responseCode();
    try {
      _finishedCallback(request, response);
    } catch (const std::exception& error) {
      Logger::LogError(error.what());
    }
  }
  request->Dispose();
}

void WebRequestBase::OnDownloadProgress(float progress, float /*speed*/) { ProgressDownload = progress; }

}  // namespace shell
