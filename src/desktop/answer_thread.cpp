#include "desktop/answer_thread.h"

#include "engine/system/log.h"

namespace desktop {

AnswerThread::~AnswerThread() {
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
  if (_thread.joinable()) _thread.join();
}

void AnswerThread::Post(std::function<void()> work) {
  {
    const std::lock_guard lock(_mutex);
    _queued.push_back(std::move(work));
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
  }
  _wake.notify_one();
}

void AnswerThread::Run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _stopping || !_queued.empty(); });
    if (_stopping) return;
    std::function<void()> work = std::move(_queued.front());
    _queued.pop_front();
    lock.unlock();
    engine::Guarded(work);
    work = nullptr;  // What it captured goes before the lock is taken again.
    lock.lock();
  }
}

}  // namespace desktop
