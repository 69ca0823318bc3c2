#include "shell/types.h"

#include "engine/http/request.h"
#include "shell/core/describe_manager.h"
#include "shell/net/http_network.h"
#include "shell/net/web_request_base.h"
#include "shell/net/web_request_response.h"

namespace shell {
namespace {

void DescribeHandles(reflect::Registry& types) {
  types.Class<IResourceAsyncOperation, engine::Waitable>("AssetBundles.IResourceAsyncOperation")
      .Doc("Work that a routine can wait for.")
      .Method("MoveNext", &IResourceAsyncOperation::MoveNext)
      .Doc("True until the work is done.")
      .Property("Current", &IResourceAsyncOperation::Current)
      .Method("Reset", &IResourceAsyncOperation::Reset)
      .Method("Update", &IResourceAsyncOperation::Update)
      .Method("Progress", &IResourceAsyncOperation::Progress)
      .Method("IsDone", &IResourceAsyncOperation::IsDone)
      .Method("Dispose", &IResourceAsyncOperation::Dispose)
      .Method("Success", &IResourceAsyncOperation::Success)
      .Property("isDone", &IResourceAsyncOperation::isDone)
      .Property("progress", &IResourceAsyncOperation::progress);

  types.Class<PavexIResourceAsyncBase, IResourceAsyncOperation>("AssetBundles.PavexIResourceAsyncBase")
      .Doc("A file transfer.")
      .Property("FileName", &PavexIResourceAsyncBase::FileName)
      .Property("URL", &PavexIResourceAsyncBase::URL)
      .Property("CachePath", &PavexIResourceAsyncBase::CachePath)
      .Property("Error", &PavexIResourceAsyncBase::Error, &PavexIResourceAsyncBase::SetError)
      .Method("Init", &PavexIResourceAsyncBase::Init, "fileName, url, cachePath, crc, size, isFragment, fragmentSize");

  types.Class<WebRequestBase, PavexIResourceAsyncBase>("AssetBundles.WebRequestBase")
      .Doc("A GET of the shared queue: at most one starts a frame, and at most 8 are in flight.")
      .Constructor<int>("sequence")
      .Property("ProgressDownload", &WebRequestBase::ProgressDownload)
      .Property("Sequence", [](const WebRequestBase& self) { return self.Sequence; })
      .Property("_request", &WebRequestBase::_request)
      .Property("_retryTimes", &WebRequestBase::_retryTimes)
      .Method("StartRequest", &WebRequestBase::StartRequest,
              "url, method, header, jsonData, finishedCallback, disableCache")
      .Defaults(false)
      .Method("Start", &WebRequestBase::Start)
      .Method("OnDownloadProgress", &WebRequestBase::OnDownloadProgress, "progress, speed")
      .StaticMethod("Recycle", &WebRequestBase::Recycle, "request");
}

}  // namespace

void DescribeNetHttp(reflect::Registry& types) {
  using enum HTTPMethods;
  types.Enum<HTTPMethods>("Pavex.Network.HTTPMethods", {{"Get", Get},
                                                        {"Head", Head},
                                                        {"Post", Post},
                                                        {"Put", Put},
                                                        {"Delete", Delete},
                                                        {"Patch", Patch},
                                                        {"Merge", Merge},
                                                        {"Options", Options},
                                                        {"Connect", Connect}});

  types.Class<WebRequestResponse>("Pavex.Network.WebRequestResponse")
      .Doc("The body and status of a finished request.")
      .Constructor<std::shared_ptr<reflect::ByteArray>>("data")
      .Property("Data", &WebRequestResponse::Data)
      .Property("dataAsText", &WebRequestResponse::dataAsText)
      .Property("StatusCode", &WebRequestResponse::StatusCode)
      .Property("width", &WebRequestResponse::width)
      .Property("height", &WebRequestResponse::height)
      .Property("texture", &WebRequestResponse::texture)
      .Property("IsSuccess", &WebRequestResponse::IsSuccess)
      .Property("DataAsText", &WebRequestResponse::DataAsText)
      .Property("DataAsTexture2D", &WebRequestResponse::DataAsTexture2D)
      .Doc("A PNG or JPEG body, as a non-readable texture.")
      .Property("RawDataAsTexture2D", &WebRequestResponse::RawDataAsTexture2D)
      .Doc("The body as ASTC 6x6 blocks of a width by height texture.")
      .Method("InvokeWithParam", &WebRequestResponse::InvokeWithParam, "w, h");

  DescribeManager<HttpNetwork>(types, "Pavex.Network.HttpNetwork",
                               "Sends the shell's HTTP requests; callbacks hear of success only.")
      .Method("SendWebHttpRequest", &HttpNetwork::SendWebHttpRequest,
              "url, method, header, jsonData, finishedCallback, disableCache")
      .Defaults(false)
      .Method("SendHttpReq", &HttpNetwork::SendHttpReq, "url, method, header, jsonData, callback")
      .Method("SendStringHttpRequest", &HttpNetwork::SendStringHttpRequest, "url, header, onRespond")
      .Method("SendTextureHttpRequest", &HttpNetwork::SendTextureHttpRequest, "url, header, onRespond")
      .Method("SendTextureHttpRequestAstc", &HttpNetwork::SendTextureHttpRequestAstc,
              "url, header, onRespond, width, height")
      .Method("SendSpriteHttpRequest", &HttpNetwork::SendSpriteHttpRequest, "url, header, width, height, onRespond")
      .Method("SendDownLoadHttpRequest", &HttpNetwork::SendDownLoadHttpRequest, "url, path, header, onRespond")
      .Doc("Saves the image as PNG at the path and hands over a readable texture.")
      .Method("SendDownLoadHttpRequestAstc", &HttpNetwork::SendDownLoadHttpRequestAstc,
              "url, path, header, onRespond, width, height")
      .Method("ShareSendWebRequest", &HttpNetwork::ShareSendWebRequest,
              "url, infoStr, fileData, finishedCallback, disableCache")
      .Defaults(false)
      .Method("SendShareWebRequest", &HttpNetwork::SendShareWebRequest,
              "url, infoStr, fileData, finishedCallback, disableCache")
      .Defaults(false)
      .Method("StartCoroutineFix", &HttpNetwork::StartCoroutineFix, "routine")
      .Method("StopCoroutineFix", &HttpNetwork::StopCoroutineFix, "handle");

  DescribeHandles(types);
}

}  // namespace shell
