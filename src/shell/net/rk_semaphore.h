// A counting semaphore. Nothing in the shell makes one; it is here for connections that want to wake their worker.
#pragma once

#include <condition_variable>
#include <mutex>

namespace shell {

class RkSemaphore {
 public:
  explicit RkSemaphore(int available = 0) : _available(available) {}

  // Waits until `count` are available, and takes them.
  void WaitResource(int count = 1);
  void ProduceResrouce(int count = 1);

 private:
  std::mutex _mutex;
  std::condition_variable _changed;
  int _available;
};

}  // namespace shell
