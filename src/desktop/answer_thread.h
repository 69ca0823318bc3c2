// A thread of the desktop's own, for stand-ins of SDKs that answer from one, as a real device's may. It runs what it
// is given in order, each piece guarded, and ends with its owner; what has not run by then is dropped.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace desktop {

class AnswerThread {
 public:
  AnswerThread() = default;
  AnswerThread(const AnswerThread&) = delete;
  ~AnswerThread();

  // From any thread. The thread starts with the first piece.
  void Post(std::function<void()> work);

 private:
  void Run();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _queued;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace desktop
