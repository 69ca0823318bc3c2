// Catches the requests that leave through the telemetry seam, so that a test can read and answer them.
#pragma once

#include <string>
#include <vector>

#include "shell/telemetry/http_seam.h"
#include "support/player_test_base.h"

namespace shell {

// One request as the sender was given it. The optional members keep "no headers" and "no body"
// apart from empty ones.
struct CapturedRequest {
  std::string url;
  std::string method;
  std::optional<HttpHeaders> headers;
  std::optional<std::string> body;
  // Held here uncalled: the requester gets no answer until a test invokes it.
  OnRequestFinishedDelegate done;
};

class HttpCaptureTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Capture();
  }

  void Capture() {
    // The lambda keeps `this`, so the seam must not be used after the fixture is gone. Nothing is
    // sent on.
    engine::Slot<HttpSeam>().send = [this](const std::string& url, const std::string& method,
                                           const std::optional<HttpHeaders>& headers,
                                           const std::optional<std::string>& body, OnRequestFinishedDelegate done) {
      requests.push_back({url, method, headers, body, std::move(done)});
    };
  }

  // Matches by the start of the URL and keeps the sending order. The result holds copies, so it
  // stays valid when later requests make `requests` grow.
  std::vector<CapturedRequest> Sent(std::string_view urlStart) const {
    std::vector<CapturedRequest> found;
    for (const CapturedRequest& request : requests) {
      if (request.url.starts_with(urlStart)) found.push_back(request);
    }
    return found;
  }

  std::vector<CapturedRequest> requests;
};

}  // namespace shell
