// For the SDKs whose answers come on a thread of their own: the work runs on a fresh thread, and the caller waits for
// it, so that what the shell does with the answer is the only thing left to chance.
#pragma once

#include <thread>
#include <utility>

namespace desktop {

template <class F>
void RunOnOtherThread(F work) {
  std::thread(std::move(work)).join();
}

}  // namespace desktop
