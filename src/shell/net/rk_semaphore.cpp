/*
 * Blocks callers until enough units have been produced.
 */
#include "shell/net/rk_semaphore.h"

namespace shell {

void RkSemaphore::WaitResource(int count) {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [&] { return _available >= count; });
  _available -= count;
}

void RkSemaphore::ProduceResrouce(int count) {
  {
    const std::lock_guard lock(_mutex);
    _available += count;
  }
  // Wakes all, since waiters may need different counts.
  _changed.notify_all();
}

}  // namespace shell
