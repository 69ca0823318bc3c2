// The verbs that the shell's HTTP requests name, and what goes out for each.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/callback.h"

namespace engine::http {
class Request;
}

namespace shell {

enum class HTTPMethods : uint8_t { Get, Head, Post, Put, Delete, Patch, Merge, Options, Connect };

// The last three have no verb of their own here and go out as GET.
inline std::string_view VerbOf(HTTPMethods method) {
  switch (method) {
    case HTTPMethods::Head: return "HEAD";
    case HTTPMethods::Post: return "POST";
    case HTTPMethods::Put: return "PUT";
    case HTTPMethods::Delete: return "DELETE";
    case HTTPMethods::Patch: return "PATCH";
    default: return "GET";
  }
}

using HeaderTable = std::map<std::string, std::string>;

class WebRequestResponse;

// Called with the finished request and its response, on success only.
using OnRequestFinishedDelegate =
    base::Callback<void(std::shared_ptr<engine::http::Request>, std::shared_ptr<WebRequestResponse>)>;

}  // namespace shell
