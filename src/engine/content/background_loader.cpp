/*
 * Runs queued work on a single thread, with the queue and the stop flag guarded by one mutex.
 */
#include "engine/content/background_loader.h"

#include "engine/system/log.h"

namespace engine {

BackgroundLoader::~BackgroundLoader() {
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
    _queue.clear();
  }
  _wake.notify_all();
  // Work already running is finished before this returns; only queued work is dropped.
  if (_thread.joinable()) _thread.join();
}

void BackgroundLoader::Queue(std::function<void()> work) {
  {
    const std::lock_guard lock(_mutex);
    if (_stopping) return;
    _queue.push_back(std::move(work));
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
  }
  _wake.notify_one();
}

void BackgroundLoader::Run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
    if (_stopping) return;
    const std::function<void()> work = std::move(_queue.front());
    _queue.pop_front();
    // Unlocked while the work runs, so that `Queue` does not block for its length.
    lock.unlock();
    Guarded(work);
    lock.lock();
  }
}

}  // namespace engine
