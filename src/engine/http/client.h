// The one thread that carries every request, through one libcurl multi handle so that connections are reused, and the
// hand-over of what it has done at the start of each frame. It is a slot; requests reach it through `Request::Send`.
//
// At quit, posts that are under way (requests with a verb other than GET and HEAD) get `kQuitGrace` to leave; then
// everything still running is aborted and the thread is joined.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <curl/curl.h>

namespace engine::http {

class Request;
class Transfer;

class Client {
 public:
  static constexpr std::chrono::seconds kQuitGrace{2};

  Client();
  Client(const Client&) = delete;
  ~Client();

  // Main thread. A request that is started once the player quits is aborted at once.
  void Start(std::shared_ptr<Request> request, std::shared_ptr<Transfer> transfer);
  void Cancel(const std::shared_ptr<Transfer>& transfer);
  // Lets a transfer go on that waits for the main thread to take its chunks.
  void Resume(const std::shared_ptr<Transfer>& transfer);

 private:
  enum class Order { Add, Cancel, Resume };
  struct Command {
    Order order;
    std::shared_ptr<Transfer> transfer;
  };

  // Main thread.
  void Pump();
  void Shutdown();
  void Send(Command command);

  // Worker thread.
  void Run();
  void Apply(const Command& command);
  void ReadFiles(bool& reading);
  void Ended(std::shared_ptr<Transfer> transfer);
  void AbortAll();

  std::unordered_map<const Transfer*, std::shared_ptr<Request>> _active;

  std::mutex _mutex;
  std::condition_variable _postsEnded;
  std::vector<Command> _commands;
  std::vector<std::shared_ptr<Transfer>> _finished;
  int _postsUnderWay = 0;
  bool _stopping = false;

  CURLM* const _multi;
  std::vector<std::shared_ptr<Transfer>> _running;
  std::thread _worker;
};

}  // namespace engine::http
