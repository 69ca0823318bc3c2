// How the facade takes an SDK's answer: on the main thread, at once when it comes there and early in the next frame
// when it comes on another. Nothing that the answer touches, the preferences or a script, is reached off that thread.
#pragma once

#include <utility>

#include "engine/system/main_thread.h"

namespace shell {

template <class F>
void OnMainThread(F work) {
  if (engine::MainThread::IsCurrent()) {
    work();
  } else {
    engine::MainThread::Post(std::move(work));
  }
}

}  // namespace shell
