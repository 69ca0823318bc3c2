// The desktop's Aptoide billing adapter, "com.appcoins.AppCoinsAdapter": it offers every product that it is asked
// about, takes payments at once and answers each call by a JSON message to the receiver that "Initialize" named, in a
// later frame. Purchases that were paid and not consumed survive a restart in a file of their own beside the
// preferences, out of reach of whatever empties the persistent folder. It is a slot.
//
// Told to fail with `FailNext`, a call answers with that billing response code: "ProductsStartPay" with code 1 opens
// the flow and the player cancels it, any other code keeps the flow from launching. Without a connection every call
// answers code 2, the service being unavailable.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "desktop/java_runtime.h"
#include "reflect/json.h"

namespace desktop {

class AppCoinsBilling {
 public:
  static constexpr std::string_view kClass = "com.appcoins.AppCoinsAdapter";

  void Define(JavaRuntime& java);

  // Losing the connection tells the receiver at once.
  void SetConnected(bool connected);

 private:
  platform::JavaValue Initialize(const JavaCall& call);
  platform::JavaValue StartPay(const JavaCall& call);
  platform::JavaValue Consume(const JavaCall& call);
  platform::JavaValue Query(const JavaCall& call);

  // A failure code for the call, when it is to fail: the one it was told, or the lost connection's.
  std::optional<int> FailureOf(const JavaCall& call) const;
  void Answer(std::string_view msg, bool succeed, int responseCode, reflect::Json more = nullptr) const;
  static std::string Message(std::string_view msg, bool succeed, int responseCode, reflect::Json more);
  reflect::Json NewPurchase(const std::string& sku, const std::string& developerPayload);

  // The file of unconsumed purchases, read when first needed.
  std::vector<reflect::Json>& Unconsumed();
  void Save() const;

  std::string _receiver;
  std::set<std::string, std::less<>> _catalogue;
  bool _ready = false;
  bool _connected = true;
  bool _loaded = false;
  int64_t _nextOrder = 1;
  std::vector<reflect::Json> _unconsumed;
};

}  // namespace desktop
