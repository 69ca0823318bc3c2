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

std::shared_ptr<WebRequestResponse> WebRequestResponse::InvokeWithParam(int w, int h) {
  width = w;
  height = h;
  return reflect::Share(*this);
}

}  // namespace shell
