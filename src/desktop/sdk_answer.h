// How a stand-in's call that answers later gives its answer: in a later frame, on the main thread or, as a device's
// SDK may, on another; and what it gives in place of the answer when it has been told to fail.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/format.h"
#include "desktop/other_thread.h"
#include "engine/system/log.h"
#include "engine/system/main_thread.h"

namespace desktop {

inline void AnswerLater(std::function<void()> answer, bool onOtherThread = false) {
  if (onOtherThread) {
    engine::MainThread::Post(
        [answer = std::move(answer)] { RunOnOtherThread([&answer] { engine::Guarded(answer); }); });
  } else {
    engine::MainThread::Post(std::move(answer));
  }
}

inline std::string FailureText(std::string_view sdk, std::string_view method, int code) {
  return base::Format("{0}.{1} failed with code {2}", sdk, method, code);
}

}  // namespace desktop
