// An event collector on 127.0.0.1 for tests that read the telemetry records the shell sends. Point the player's
// "SPLUNK_POST_URL" at `url()` before it starts; records arrive on the collector's own threads, so a test steps
// frames until the ones it expects are there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/http_server.h"

namespace support {

class LoopbackCollector {
 public:
  static constexpr std::string_view kPath = "/services/collector/event";

  LoopbackCollector();

  std::string url() const { return _server.Url(kPath); }

  // The "event" texts of the records of this source type, in the order in which they were sent.
  std::vector<std::string> Events(std::string_view sourceType) const;

 private:
  HttpServer _server;
};

}  // namespace support
