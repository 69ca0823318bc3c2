/*
 * Moves a load through its stages, Queued, Working and Worked, under a mutex. Whoever moves it out
 * of Queued, the loading thread or `Finish`, does the work, so it runs once.
 */
#include "engine/content/loading.h"

#include "engine/content/background_loader.h"
#include "engine/system/main_thread.h"
#include "engine/system/slots.h"

namespace engine {

void Loading::Start() {
  const std::shared_ptr<Loading> self = Share(*this);
  Slot<BackgroundLoader>().Queue([self] {
    {
      const std::lock_guard lock(self->_mutex);
      if (self->_stage != Stage::Queued) return;  // `Finish` took it.
      self->_stage = Stage::Working;
    }
    self->DoWork();
    // This is posted even if `Finish` is waiting for the work; whichever reaches `Complete` second
    // finds `_done` set and does nothing. The captured pointer keeps the load alive until then.
    MainThread::Post([self] { self->Complete(); });
  });
}

void Loading::Finish() {
  if (_done) return;
  bool claimed = false;
  {
    std::unique_lock lock(_mutex);
    if (_stage == Stage::Queued) {
      _stage = Stage::Working;
      claimed = true;
    } else {
      _worked.wait(lock, [this] { return _stage == Stage::Worked; });
    }
  }
  if (claimed) DoWork();
  Complete();
}

void Loading::DoWork() {
  std::string failure;
  try {
    Work();
  } catch (const std::exception& exception) {
    // The exception is kept as text, as it must not leave the loading thread.
    failure = exception.what();
  }
  {
    const std::lock_guard lock(_mutex);
    _workError = std::move(failure);
    _stage = Stage::Worked;
  }
  _worked.notify_all();
}

void Loading::Complete() {
  if (_done) return;
  {
    const std::lock_guard lock(_mutex);  // Makes what `Work` wrote visible here.
    if (_error.empty()) _error = std::move(_workError);
  }
  if (_error.empty()) {
    try {
      HandOver();
    } catch (const std::exception& exception) {
      _error = exception.what();
    }
  }
  _done = true;
}

}  // namespace engine
