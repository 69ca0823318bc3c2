/*
 * Registers the request class and its result enum under their "Engine." names, so that code
 * working through the reflection registry can set up, send and read requests. Most entries point
 * straight at `Request`, whose checks therefore hold here too: the setters throw once the request
 * was sent or aborted. The lambdas only convert between the request's own types and those the
 * registry is given.
 */
#include "engine/types.h"

#include "engine/http/request.h"
#include "reflect/describe.h"

namespace engine {

void DescribeHttp(reflect::Registry& types) {
  using http::Request;
  using enum http::Result;
  // The strings are the names that users of the registry see; renaming an enumerator in C++ need
  // not change them.
  types.Enum<http::Result>("Engine.HttpResult", {{"InProgress", InProgress},
                                                 {"Success", Success},
                                                 {"ConnectionError", ConnectionError},
                                                 {"ProtocolError", ProtocolError},
                                                 {"DataError", DataError}});

  // `Waitable` is named as the base, as in C++. A `Doc` belongs to the entry just before it, so
  // the two must move together. "GET" repeats the default of the C++ constructor and has to be
  // changed along with it. `text` is returned as a copy, since the view would not outlive the
  // request's body.
  types.Class<Request, Waitable>("Engine.HttpRequest")
      .Doc(
          "One HTTP exchange, or a read of a file of the packaged folder by its path. Its result arrives at the start "
          "of a frame.")
      .Constructor<std::string, std::string>("url, method")
      .Defaults("GET")
      .Property("url", &Request::url)
      .Property("method", &Request::method, &Request::SetMethod)
      .Property("timeout", &Request::timeout, &Request::SetTimeout)
      .Doc("Seconds for the whole exchange; 0 waits for ever.")
      .Property(
          "downloadPath",
          [](const Request& self) -> std::optional<std::string> {
            // No download file is reported as no value, not as an empty path.
            return self.downloadFile() ? std::optional(self.downloadFile()->string()) : std::nullopt;
          },
          [](Request& self, const std::string& path) { self.SetDownloadFile(path); })
      .Doc("A successful body replaces this file whole.")
      .Method("SetRequestHeader", &Request::SetRequestHeader, "name, value")
      .Doc("Refuses a value with a line break.")
      .Method("GetRequestHeader", &Request::GetRequestHeader, "name")
      .Method(
          "SetUploadData",
          [](Request& self, const std::shared_ptr<reflect::ByteArray>& bytes) {
            // The bytes are copied, so later changes to the array do not reach the upload. A null
            // array sets an empty body, which still counts as one: the request then goes out with
            // a body of length 0.
            self.SetUploadData(std::string(bytes ? bytes->view() : ""));
          },
          "bytes")
      .Doc("Sent as they are, with no content type unless a header gives one.")
      .Method("SetChunkHandler", &Request::SetChunkHandler, "handler")
      .Doc("The body goes to the handler in pieces, at the start of each frame, and is not kept.")
      .Method("Send", &Request::Send)
      .Method("Abort", &Request::Abort)
      .Method("Dispose", &Request::Dispose)
      .Property("isSent", &Request::isSent)
      .Property("result", &Request::result)
      .Property("error", &Request::error)
      .Property("responseCode", &Request::responseCode)
      .Method("GetResponseHeader", &Request::GetResponseHeader, "name")
      .Method("GetResponseHeaders", &Request::responseHeaders)
      .Doc("Names in lower case.")
      .Property("downloadProgress", &Request::downloadProgress)
      .Property("uploadProgress", &Request::uploadProgress)
      .Property("downloadedBytes", &Request::downloadedBytes)
      .Property("uploadedBytes", &Request::uploadedBytes)
      .Property("data", &Request::data)
      .Property("text", [](const Request& self) { return std::string(self.text()); });
}

}  // namespace engine
