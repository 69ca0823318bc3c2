/*
 * Sends requests and turns successful replies into what the callback wants: a response, a text, a
 * texture, a sprite or a table of texts. The helpers that fetch a text or a picture wrap their
 * conversion in a lambda and pass it through SendGet to SendWebHttpRequest, so it runs when the
 * reply arrives. Other verbs and the multipart upload are coroutines that build a request, send
 * it, wait, call back and dispose of it.
 */
#include "shell/net/http_network.h"

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/files.h"
#include "base/utf8.h"
#include "engine/http/request.h"
#include "reflect/json.h"
#include "shell/core/logger.h"
#include "shell/net/web_request_base.h"
#include "shell/net/web_request_response.h"

namespace shell {
namespace {

using engine::http::Request;
using engine::http::Result;

std::shared_ptr<WebRequestResponse> ResponseOf(Request& request) {
  auto response = std::make_shared<WebRequestResponse>(request.data());
  response->StatusCode = request.responseCode();
  return response;
}

// All or nothing: one value that is not a string, such as the 1 in {"code": 1}, throws and no
// table is returned. An empty object gives an empty table.
std::map<std::string, std::string> FlatTextObject(std::string_view text) {
  const reflect::Json json = reflect::ParseJson(text);
  if (!json.is_object()) throw base::Error("The reply is not a JSON object");
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) throw base::Error("The reply's \"" + key + "\" is not a text");
    values.emplace(key, value.get<std::string>());
  }
  return values;
}

}  // namespace

void HttpNetwork::SendWebHttpRequest(std::string url, HTTPMethods method, std::optional<HeaderTable> header,
                                     std::optional<std::string> jsonData, OnRequestFinishedDelegate finishedCallback,
                                     bool disableCache) {
  // The cache choice travels with a GET alone; the routine for the other verbs takes no such
  // parameter.
  if (method == HTTPMethods::Get) {
    const auto request = std::make_shared<WebRequestBase>(0);
    request->StartRequest(std::move(url), method, std::move(header), std::move(jsonData), std::move(finishedCallback),
                          disableCache);
  } else {
    StartRoutine(
        SendRequest(std::move(url), method, std::move(header), std::move(jsonData), std::move(finishedCallback)));
  }
}

void HttpNetwork::SendHttpReq(std::string url, HTTPMethods method, std::optional<HeaderTable> header,
                              std::optional<std::string> jsonData, OnRequestFinishedDelegate callback) {
  SendWebHttpRequest(std::move(url), method, std::move(header), std::move(jsonData), std::move(callback), true);
}

void HttpNetwork::SendGet(std::string url, std::optional<HeaderTable> header,
                          std::function<void(WebRequestResponse& response)> onResponse) {
  SendWebHttpRequest(
      std::move(url), HTTPMethods::Get, std::move(header), std::nullopt,
      [onResponse = std::move(onResponse)](const std::shared_ptr<Request>&,
                                           const std::shared_ptr<WebRequestResponse>& response) {
        // The response is used without a null test, which rests on the delegate being called on
        // success only.
        onResponse(*response);
      },
      true);
}

void HttpNetwork::SendStringHttpRequest(std::string url, std::optional<HeaderTable> header, TextHandler onRespond) {
  SendGet(std::move(url), std::move(header),
          [onRespond](WebRequestResponse& response) { onRespond(response.DataAsText()); });
}

void HttpNetwork::SendTextureHttpRequest(std::string url, std::optional<HeaderTable> header, TextureHandler onRespond) {
  SendGet(std::move(url), std::move(header),
          [onRespond](WebRequestResponse& response) { onRespond(response.DataAsTexture2D()); });
}

void HttpNetwork::SendTextureHttpRequestAstc(std::string url, std::optional<HeaderTable> header,
                                             TextureHandler onRespond, int width, int height) {
  // Raw blocks carry no size, so the caller must know it. A 100 by 50 texture is 17 by 9 blocks of
  // 16 bytes, 2448 bytes in all.
  SendGet(std::move(url), std::move(header), [onRespond, width, height](WebRequestResponse& response) {
    onRespond(response.InvokeWithParam(width, height)->RawDataAsTexture2D());
  });
}

void HttpNetwork::SendSpriteHttpRequest(std::string url, std::optional<HeaderTable> header, int width, int height,
                                        SpriteHandler onRespond) {
  SendGet(std::move(url), std::move(header), [onRespond, width, height](WebRequestResponse& response) {
    // The size selects a rectangle of the downloaded picture; it does not scale the picture.
    const engine::Rect rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    onRespond(std::make_shared<engine::Sprite>(response.DataAsTexture2D(), rect, engine::Vector2{0, 0}));
  });
}

void HttpNetwork::SendDownLoadHttpRequest(std::string url, std::string path, std::optional<HeaderTable> header,
                                          TextureHandler onRespond) {
  SendGet(std::move(url), std::move(header), [onRespond, path](WebRequestResponse& response) {
    // The downloaded texture cannot be read back, and encoding it needs its pixels, hence the
    // copy. The file is written before the callback runs, so the callback can already open it.
    const std::shared_ptr<engine::Texture> readable = response.DataAsTexture2D()->ReadableCopy();
    base::ReplaceFile(path, readable->EncodePng());
    onRespond(readable);
  });
}

void HttpNetwork::SendDownLoadHttpRequestAstc(std::string url, std::string path, std::optional<HeaderTable> header,
                                              TextureHandler onRespond, int width, int height) {
  SendGet(std::move(url), std::move(header), [onRespond, path, width, height](WebRequestResponse& response) {
    std::shared_ptr<engine::Texture> texture;
    try {
      // The texture is made first, so a body that throws here never replaces an existing file. The
      // callback stays outside the try, which keeps its own errors from being swallowed with those
      // of the download.
      texture = response.InvokeWithParam(width, height)->RawDataAsTexture2D();
      base::ReplaceFile(path, response.Data->view());
    } catch (const std::exception&) {  // As it always was: such a download fails without a word.
      return;
    }
    onRespond(texture);
  });
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle after the wait.
engine::Routine HttpNetwork::SendRequest(std::string url, HTTPMethods method, std::optional<HeaderTable> header,
                                         std::optional<std::string> jsonData, OnRequestFinishedDelegate callback) {
  const auto request = std::make_shared<Request>(url, std::string(VerbOf(method)));
  if (header) {
    for (const auto& [name, value] : *header) request->SetRequestHeader(name, value);
  }
  if (jsonData) {
    request->SetUploadData(*jsonData);
    // An empty header table still counts as a table and leaves this default out. An empty body
    // counts as a body and gets it.
    if (!header) request->SetRequestHeader("Content-Type", "application/json");
  }
  request->Send();
  co_await request;
  if (request->result() == Result::Success && callback) {
    // Making the response and running the callback are both covered, so an exception from either
    // is logged and the request is still disposed of below.
    try {
      callback(request, ResponseOf(*request));
    } catch (const std::exception& error) {
      Logger::LogError(error.what());
    }
  }
  // Comes last because the response is built from the request's data and the callback is handed
  // the request itself. A callback that keeps the request is left with a disposed one.
  request->Dispose();
}

void HttpNetwork::ShareSendWebRequest(std::string url, std::string infoStr,
                                      std::shared_ptr<reflect::ByteArray> fileData, ShareHandler finishedCallback,
                                      bool disableCache) {
  StartRoutine(SendShareWebRequest(std::move(url), std::move(infoStr), std::move(fileData), std::move(finishedCallback),
                                   disableCache));
}

engine::Routine HttpNetwork::SendShareWebRequest(std::string url, std::string infoStr,
                                                 std::shared_ptr<reflect::ByteArray> fileData,
                                                 ShareHandler finishedCallback, bool /*disableCache*/) {
  const auto request = std::make_shared<Request>(url, "POST");
  request->SetRequestHeader("Content-Type", "multipart/form-data; boundary=" + std::string(kBoundary));
  // The body is the opening boundary line, the part's header lines, a blank line, the file's bytes
  // and the closing boundary. The blank line is added here, so infoStr must not end in a line
  // break of its own. Without file data the part is sent empty.
  std::string body = "--" + std::string(kBoundary) + "\r\n" + infoStr + "\r\n\r\n";
  if (fileData) body += fileData->view();
  body += "\r\n--" + std::string(kBoundary) + "--\r\n";
  request->SetUploadData(std::move(body));
  request->Send();
  co_await request;
  // Bytes that are not UTF-8 are replaced before the parser sees the text.
  if (request->result() == Result::Success && finishedCallback)
    finishedCallback(FlatTextObject(base::RepairUtf8(request->text())));
  request->Dispose();
}

// The handle returned is the one StopCoroutineFix takes; a null handle can be passed there and
// does nothing.
std::shared_ptr<engine::RoutineState> HttpNetwork::StartCoroutineFix(std::optional<engine::Routine> routine) {
  return routine ? StartRoutine(std::move(*routine)) : nullptr;
}

void HttpNetwork::StopCoroutineFix(const std::shared_ptr<engine::RoutineState>& handle) {
  if (handle) handle->Stop();
}

}  // namespace shell
