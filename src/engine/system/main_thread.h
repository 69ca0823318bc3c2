// The way onto the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThread {
 public:
  static bool IsCurrent();

  // From any thread. Runs `work` early in the next frame, in the order of posting; dropped when the player quits.
  static void Post(std::function<void()> work);
  // From any thread: runs `work` at once on the main thread, and posts it from another.
  static void Run(std::function<void()> work);

 private:
  friend class Player;

  void RunQueued();
  void Close();

  std::mutex _mutex;
  std::vector<std::function<void()>> _queued;
  bool _closed = false;
};

}  // namespace engine
