// What the ads SDK tells of a paid ad impression.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace platform {

// In millionths of the currency's unit.
struct AdValue {
  int64_t Value = 0;
  std::string CurrencyCode;
  int Precision = 0;  // 0 unknown, 1 estimated, 2 publisher provided, 3 precise.
};

struct AdapterResponseInfo {
  std::string AdSourceName;
  std::string AdSourceId;
  std::string AdSourceInstanceName;
  std::string AdSourceInstanceId;
};

// A loaded ad as far as its revenue is reported.
struct PaidAd {
  std::string AdUnitId;
  AdapterResponseInfo LoadedAdapterResponseInfo;
  std::map<std::string, std::string> ResponseExtras;
};

}  // namespace platform
