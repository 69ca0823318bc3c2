// The shell's HTTP entry point for scripts and telemetry. A GET joins the shared queue of `WebRequestBase`; any other
// verb runs at once on a routine of this component. Callbacks hear of success only: a failed request ends without a
// word. The component also hosts the queue's transfer routines. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/routine.h"
#include "reflect/byte_array.h"
#include "shell/core/singleton.h"
#include "shell/net/http_methods.h"

namespace shell {

class HttpNetwork final : public MonoSingleton<HttpNetwork> {
 public:
  using TextHandler = base::Callback<void(const std::string&)>;
  using TextureHandler = base::Callback<void(std::shared_ptr<engine::Texture>)>;
  using SpriteHandler = base::Callback<void(std::shared_ptr<engine::Sprite>)>;
  using ShareHandler = base::Callback<void(const std::map<std::string, std::string>&)>;

  // The boundary of every multipart upload.
  static constexpr std::string_view kBoundary = "1234567890";

  // A body with no header table goes out as "application/json"; with a table, only the table's headers go out.
  void SendWebHttpRequest(std::string url, HTTPMethods method, std::optional<HeaderTable> header,
                          std::optional<std::string> jsonData, OnRequestFinishedDelegate finishedCallback,
                          bool disableCache);
  void SendHttpReq(std::string url, HTTPMethods method, std::optional<HeaderTable> header,
                   std::optional<std::string> jsonData, OnRequestFinishedDelegate callback);
  // These GETs hand one value to their callback. A body that does not make it is logged as an error.
  void SendStringHttpRequest(std::string url, std::optional<HeaderTable> header, TextHandler onRespond);
  // A PNG or JPEG image, as a non-readable texture.
  void SendTextureHttpRequest(std::string url, std::optional<HeaderTable> header, TextureHandler onRespond);
  // Raw ASTC 6x6 blocks of a width by height texture.
  void SendTextureHttpRequestAstc(std::string url, std::optional<HeaderTable> header, TextureHandler onRespond,
                                  int width, int height);
  // A sprite over the image's rectangle from (0, 0) to (width, height), with its pivot at (0, 0).
  void SendSpriteHttpRequest(std::string url, std::optional<HeaderTable> header, int width, int height,
                             SpriteHandler onRespond);
  // Saves the image as PNG at `path`, replacing the file whole, and hands over a readable texture.
  void SendDownLoadHttpRequest(std::string url, std::string path, std::optional<HeaderTable> header,
                               TextureHandler onRespond);
  // Saves the raw ASTC body at `path` and hands over its texture; a failure on the way ends it without a word.
  void SendDownLoadHttpRequestAstc(std::string url, std::string path, std::optional<HeaderTable> header,
                                   TextureHandler onRespond, int width, int height);

  // `infoStr` holds the part's header lines. The reply must be a JSON object of texts.
  void ShareSendWebRequest(std::string url, std::string infoStr, std::shared_ptr<reflect::ByteArray> fileData,
                           ShareHandler finishedCallback, bool disableCache);
  engine::Routine SendShareWebRequest(std::string url, std::string infoStr,
                                      std::shared_ptr<reflect::ByteArray> fileData, ShareHandler finishedCallback,
                                      bool disableCache);

  // Nothing for nothing.
  std::shared_ptr<engine::RoutineState> StartCoroutineFix(std::optional<engine::Routine> routine);
  void StopCoroutineFix(const std::shared_ptr<engine::RoutineState>& handle);

 private:
  // A GET whose callback makes something of the response.
  void SendGet(std::string url, std::optional<HeaderTable> header,
               std::function<void(WebRequestResponse& response)> onResponse);
  engine::Routine SendRequest(std::string url, HTTPMethods method, std::optional<HeaderTable> header,
                              std::optional<std::string> jsonData, OnRequestFinishedDelegate callback);
};

}  // namespace shell
