#include "support/loopback_collector.h"

#include <nlohmann/json.hpp>

#include "reflect/json.h"

namespace support {

LoopbackCollector::LoopbackCollector() {
  _server.routes.Post(std::string(kPath), [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"text":"Success","code":0})", "application/json");
  });
  _server.Listen();
}

std::vector<std::string> LoopbackCollector::Events(std::string_view sourceType) const {
  std::vector<std::string> events;
  for (const HttpServer::Received& received : _server.received()) {
    if (received.path != kPath) continue;
    const reflect::Json line = reflect::ParseJson(received.body);
    if (line.at("sourcetype") == sourceType) events.push_back(line.at("event"));
  }
  return events;
}

}  // namespace support
