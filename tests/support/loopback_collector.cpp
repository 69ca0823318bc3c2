#include "support/loopback_collector.h"

#include <algorithm>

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
  // Records travel on connections of their own, so they may arrive out of order; their counter gives the order sent.
  const auto counter = [](const std::string& event) {
    const size_t at = event.rfind(",cnt=");
    return at == std::string::npos ? 0L : std::strtol(event.c_str() + at + 5, nullptr, 10);
  };
  std::stable_sort(events.begin(), events.end(),
                   [&](const std::string& a, const std::string& b) { return counter(a) < counter(b); });
  return events;
}

}  // namespace support
