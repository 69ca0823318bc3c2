/*
 * Carries work to the main thread through one queue, which Post fills and RunQueued empties once a
 * frame. The mutex guards the queue and the closed flag, and is not held while work runs. After
 * Close, Post drops what it is given.
 */
#include "engine/system/main_thread.h"

#include "engine/system/log.h"
#include "engine/system/player.h"

namespace engine {

bool MainThread::IsCurrent() { return std::this_thread::get_id() == Player::Current().mainThread(); }

void MainThread::Post(std::function<void()> work) {
  MainThread& queue = Slot<MainThread>();
  const std::lock_guard lock(queue._mutex);
  if (!queue._closed) queue._queued.push_back(std::move(work));
}

void MainThread::Run(std::function<void()> work) {
  // Work run here passes its exceptions to the caller; posted work has them logged by Guarded.
  if (IsCurrent()) {
    work();
  } else {
    Post(std::move(work));
  }
}

void MainThread::RunQueued() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(_mutex);
    // The swap lets work post again without deadlock; what it posts waits for the next frame.
    due.swap(_queued);
  }
  for (const auto& work : due) Guarded(work);
}

void MainThread::Close() {
  std::vector<std::function<void()>> dropped;  // Outlives the lock: what the work captured may post as it ends.
  const std::lock_guard lock(_mutex);
  _closed = true;
  dropped.swap(_queued);
}

}  // namespace engine
