// The telemetry side of the server: the event collector's posts, the cloud-logging batches and the access tokens
// that the batches must carry. Each request is checked, then refused with a reason or taken, and printed as one
// line; a token or key is never printed.
#pragma once

#include <string>

#include "devserver/printer.h"
#include "devserver/token_issuer.h"

namespace devserver {

class TelemetryEndpoints {
 public:
  static constexpr const char* kCollectorPath = "/services/collector/event";
  static constexpr const char* kEntriesPath = "/v2/entries:write";
  static constexpr const char* kTokenPath = "/get_logging_access_token";

  struct Answer {
    int status;
    std::string body;  // JSON.
  };

  // An empty token or key: that side refuses every request.
  TelemetryEndpoints(std::string collectorToken, std::string accessKey, TokenIssuer& tokens, const Printer& print)
      : _collectorToken(std::move(collectorToken)), _accessKey(std::move(accessKey)), _tokens(tokens), _print(print) {}

  // `authorization` is the header's text, empty when there is none.
  Answer Collect(const std::string& authorization, const std::string& body) const;
  Answer WriteEntries(const std::string& authorization, const std::string& body) const;
  Answer IssueToken(const std::string& key) const;

 private:
  Answer Refuse(const char* side, int status, const std::string& reason) const;

  const std::string _collectorToken;
  const std::string _accessKey;
  TokenIssuer& _tokens;
  const Printer& _print;
};

}  // namespace devserver
