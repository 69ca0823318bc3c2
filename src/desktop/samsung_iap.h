// The desktop's Samsung in-app-purchase fragment: it offers every product that it is asked about at $0.99, takes
// payments at once and keeps what is owned until it is consumed, for the run. Each request is answered by a JSON
// message to the object that "init" named, in a later frame. Told to fail with `FailNext`, "startPayment" answers
// with that code as its error. It is a slot.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "desktop/java_runtime.h"
#include "reflect/json.h"

namespace desktop {

class SamsungIap {
 public:
  static constexpr std::string_view kClass = "com.samsung.android.sdk.iap.lib.activity.SamsungIAPFragment";

  void Define(JavaRuntime& java);

 private:
  platform::JavaValue StartPayment(const JavaCall& call);
  platform::JavaValue Consume(const JavaCall& call);
  void Answer(std::string_view method, reflect::Json results, int errorCode = 0, std::string errorString = {}) const;

  std::string _receiver;
  std::vector<reflect::Json> _owned;
  int _nextPurchase = 1;
};

}  // namespace desktop
