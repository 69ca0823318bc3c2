// The attribution SDK's record of what an ad earned. Main thread only.
#pragma once

#include <string>

namespace platform {

class AdRevenueTracker {
 public:
  struct AdRevenue {
    std::string source;  // Which ads SDK reports it.
    double revenue = 0;  // In units of `currency`.
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
  };

  virtual ~AdRevenueTracker() = default;

  virtual void TrackAdRevenue(const AdRevenue& adRevenue) = 0;
};

}  // namespace platform
