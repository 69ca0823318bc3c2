// What a stand-in's call that answers later gives in place of its answer when it has been told to fail.
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"

namespace desktop {

inline std::string FailureText(std::string_view sdk, std::string_view method, int code) {
  return base::Format("{0}.{1} failed with code {2}", sdk, method, code);
}

}  // namespace desktop
