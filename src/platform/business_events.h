// The business-events SDK, as the shell uses it: custom events, purchases, checkouts and ad revenue. The start answers
// on the main thread, in a later frame. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/callback.h"
#include "reflect/value.h"

namespace platform {

struct BusinessEventsConfig {
  std::string accessToken;
  std::string appId;  // Of the app's store.
  std::string businessAppId;
};

struct ContentItem {
  std::string id;
  std::string category;
  std::string name;
  int quantity = 1;
  double price = 0;
};

struct PurchaseEvent {
  std::string eventId;
  double value = 0;
  std::string currency;
  std::string description;
  std::vector<ContentItem> contents;
};

class BusinessEvents {
 public:
  virtual ~BusinessEvents() = default;

  virtual void Start(const BusinessEventsConfig& config,
                     base::Callback<void(bool started, int code, const std::string& message)> answer) = 0;

  virtual void TrackEvent(const std::string& name, const std::string& eventId,
                          const std::map<std::string, std::string>& properties) = 0;
  virtual void TrackPurchase(const PurchaseEvent& event) = 0;
  virtual void TrackCheckout(const PurchaseEvent& event) = 0;
  virtual void TrackAdRevenue(const std::map<std::string, reflect::Value>& revenue) = 0;
};

}  // namespace platform
