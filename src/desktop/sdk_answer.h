// How a stand-in's call that answers later gives its answer: in a later frame, on the main thread or, as a device's
// SDK may, on another.
#pragma once

#include <functional>
#include <utility>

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

}  // namespace desktop
