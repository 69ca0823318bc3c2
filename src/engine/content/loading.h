// Work that starts on the loading thread and ends on the main thread, where its result is handed over in a later
// frame. A routine can wait for it; `Finish` ends it at once instead.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>

#include "engine/scene/routine.h"

namespace engine {

class Loading : public Waitable {
 public:
  // Main thread, as are the members below.
  bool IsDone() const override { return _done; }
  float progress() const { return _done ? 1.0F : 0.0F; }

  // Empty unless it failed.
  const std::string& error() const { return _error; }

  // Does the work here when the loading thread has not begun it, else waits for that thread; then hands over.
  void Finish();

 protected:
  // The slow part: on the loading thread, or on the main thread within `Finish`. An exception becomes `error`.
  virtual void Work() = 0;

  // On the main thread, once `Work` is over, unless it failed. An exception becomes `error`.
  virtual void HandOver() = 0;

  // Queues the work. Call once, when the object is complete.
  void Start();

 private:
  enum class Stage { Queued, Working, Worked };

  void DoWork();
  void Complete();

  std::mutex _mutex;
  std::condition_variable _worked;
  Stage _stage = Stage::Queued;
  std::string _workError;  // Written by `DoWork`, read once it is over.
  std::string _error;
  bool _done = false;
};

}  // namespace engine
