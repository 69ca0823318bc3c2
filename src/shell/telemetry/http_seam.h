// Where telemetry's requests leave the shell, until the shell's HTTP component carries them. It is a slot.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/callback.h"
#include "engine/system/slots.h"

namespace shell {

using HttpHeaders = std::map<std::string, std::string>;
using OnRequestFinishedDelegate = base::Callback<void(int64_t statusCode, const std::string& body)>;

struct HttpSeam {
  std::function<void(const std::string& url, const std::string& method, const std::optional<HttpHeaders>& headers,
                     const std::optional<std::string>& body, OnRequestFinishedDelegate done)>
      send;
};

inline void SendHttpReq(const std::string& url, const std::string& method, const std::optional<HttpHeaders>& headers,
                        const std::optional<std::string>& body, OnRequestFinishedDelegate done) {
  if (const auto& send = engine::Slot<HttpSeam>().send) send(url, method, headers, body, std::move(done));
}

}  // namespace shell
