// The way into every stand-in for an outside SDK: the call is journalled under the SDK's name, and a call told to fail
// throws `platform::SdkFailure`.
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "desktop/journal.h"
#include "platform/sdk_failure.h"

namespace desktop {

// What a call told to fail gives or throws in place of its answer.
inline std::string FailureText(std::string_view sdk, std::string_view method, int code) {
  return base::Format("{0}.{1} failed with code {2}", sdk, method, code);
}

template <class... Args>
void EnterSdk(std::string_view sdk, std::string_view method, const Args&... args) {
  if (const auto failure = Journal::Record(sdk, method, args...)) {
    throw platform::SdkFailure(FailureText(sdk, method, *failure));
  }
}

}  // namespace desktop
