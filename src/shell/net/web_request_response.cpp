#include "shell/net/web_request_response.h"

#include "base/utf8.h"
#include "engine/http/reply.h"

namespace shell {

bool WebRequestResponse::IsSuccess() const { return engine::http::IsSuccessStatus(StatusCode); }

const std::string& WebRequestResponse::DataAsText() {
  if (!Data) {
    static const std::string kEmpty;
    return kEmpty;
  }
  if (dataAsText.empty()) dataAsText = base::RepairUtf8(Data->view());
  return dataAsText;
}

std::shared_ptr<engine::Texture> WebRequestResponse::DataAsTexture2D() {
  if (!Data) return nullptr;
  if (!texture) texture = engine::Texture::Decode(Data->view(), false);
  return texture;
}

std::shared_ptr<engine::Texture> WebRequestResponse::RawDataAsTexture2D() {
  if (!Data) return nullptr;
  if (!texture) {
    auto made = std::make_shared<engine::Texture>(width, height, engine::TextureFormat::ASTC_6x6);
    made->LoadRawData(std::string(Data->view()));
    texture = std::move(made);
  }
  return texture;
}

std::shared_ptr<WebRequestResponse> WebRequestResponse::InvokeWithParam(int w, int h) {
  width = w;
  height = h;
  return reflect::Share(*this);
}

}  // namespace shell
