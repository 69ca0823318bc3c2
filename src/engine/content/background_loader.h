// The thread that opens bundles and reads assets off the main thread, one piece of work at a time in the order given.
// It is a slot; work still queued when the player ends is dropped.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class BackgroundLoader {
 public:
  BackgroundLoader() = default;
  BackgroundLoader(const BackgroundLoader&) = delete;
  ~BackgroundLoader();

  // Any thread. The thread starts with the first work.
  void Queue(std::function<void()> work);

 private:
  void Run();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _queue;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace engine
