/*
 * Runs transfers on a worker thread and gives their results back in the player's frame. `Start`,
 * `Cancel` and `Resume` queue commands; `Run` applies them, drives libcurl and lists what ended;
 * `Pump` hands those to their requests. `_active` has no lock and stays with the thread that calls
 * these methods and `Pump`, `_running` stays with the worker, and the command list, finished list,
 * POST count and stop flag are shared under `_mutex`.
 */
#include "engine/http/client.h"

#include <algorithm>

#include "base/error.h"
#include "engine/http/request.h"
#include "engine/http/transfer.h"
#include "engine/system/player.h"

namespace engine::http {
namespace {

// The worker wakes at least this often, in milliseconds, even when nothing happens.
constexpr int kIdleWait = 1000;

CURLM* MakeMulti() {
  // Once for the process, before any other thread uses libcurl.
  static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = initialized == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw base::Error("libcurl cannot be started");
  return multi;
}

}  // namespace

Client::Client() : _multi(MakeMulti()) {
  Player& player = Player::Current();
  player.Hook(Phase::DeviceEvents, [this] { Pump(); });
  player.Hook(Phase::Shutdown, [this] { Shutdown(); });
  _worker = std::thread([this] { Run(); });
}

Client::~Client() {
  // Joins the worker first, since the multi handle must not be freed while that thread uses it.
  Shutdown();
  curl_multi_cleanup(_multi);
}

void Client::Start(std::shared_ptr<Request> request, std::shared_ptr<Transfer> transfer) {
  {
    const std::lock_guard lock(_mutex);
    if (_stopping) return request->End(Result::ConnectionError, "Request aborted: the player is quitting");
    // Counted under the same lock as the stop check, so `Shutdown` cannot set the flag between the
    // two.
    if (transfer->isPost()) ++_postsUnderWay;
  }
  _active.emplace(transfer.get(), std::move(request));
  Send({Order::Add, std::move(transfer)});
}

void Client::Cancel(const std::shared_ptr<Transfer>& transfer) {
  // Without its entry here, a result that is already on its way is skipped by `Pump`.
  _active.erase(transfer.get());
  Send({Order::Cancel, transfer});
}

void Client::Resume(const std::shared_ptr<Transfer>& transfer) { Send({Order::Resume, transfer}); }

void Client::Send(Command command) {
  {
    const std::lock_guard lock(_mutex);
    if (_stopping) return;
    _commands.push_back(std::move(command));
  }
  // A wakeup sent while the worker is not polling makes its next poll return at once, so the
  // command does not wait out the idle time.
  curl_multi_wakeup(_multi);
}

void Client::Pump() {
  std::vector<std::shared_ptr<Transfer>> finished;
  {
    const std::lock_guard lock(_mutex);
    // Taken before the chunks are delivered: a transfer in this list has ended, so what it
    // received goes out before `HandOver`. One that ends meanwhile waits for the next pump.
    finished.swap(_finished);
  }
  // From a list of their own: a handler may start or abort requests.
  std::vector<std::shared_ptr<Request>> streaming;
  for (const auto& [transfer, request] : _active) {
    if (request->_onChunk) streaming.push_back(request);
  }
  for (const auto& request : streaming) request->DeliverChunks();
  for (const auto& transfer : finished) {
    const auto found = _active.find(transfer.get());
    if (found == _active.end()) continue;  // Aborted meanwhile.
    // Moved out and erased first, because a handler that starts a request changes `_active`.
    const std::shared_ptr<Request> request = std::move(found->second);
    _active.erase(found);
    request->HandOver();
  }
}

void Client::Shutdown() {
  // Called for the shutdown phase and again from the destructor; the second call finds no thread
  // to join.
  if (!_worker.joinable()) return;
  {
    std::unique_lock lock(_mutex);
    // The wait releases the lock, so the worker can go on and finish POSTs within the grace time.
    _postsEnded.wait_for(lock, kQuitGrace, [this] { return _postsUnderWay == 0; });
    _stopping = true;
  }
  curl_multi_wakeup(_multi);
  _worker.join();
  for (const auto& [transfer, request] : std::exchange(_active, {})) {
    request->End(Result::ConnectionError, "Request aborted: the player is quitting");
  }
}

void Client::Run() {
  for (;;) {
    std::vector<Command> commands;
    {
      const std::lock_guard lock(_mutex);
      if (_stopping) break;
      commands.swap(_commands);
    }
    for (const Command& command : commands) Apply(command);

    int running = 0;
    curl_multi_perform(_multi, &running);
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* const handle = message->easy_handle;
      const CURLcode code = message->data.result;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
      // Removing the handle invalidates `message`, so the handle and code were copied out above.
      curl_multi_remove_handle(_multi, handle);
      transfer->Finish(code);
      const auto found = std::ranges::find(_running, transfer, &std::shared_ptr<Transfer>::get);
      if (found != _running.end()) Ended(*found);
    }

    bool reading = false;
    ReadFiles(reading);
    // With a file still to read the poll returns at once; otherwise it sleeps until a socket, a
    // wakeup or the time limit ends it.
    curl_multi_poll(_multi, nullptr, 0, reading ? 0 : kIdleWait, nullptr);
  }
  AbortAll();
}

void Client::Apply(const Command& command) {
  const std::shared_ptr<Transfer>& transfer = command.transfer;
  // A cancel or resume may arrive after the transfer has ended, and is then ignored.
  const bool running = std::ranges::find(_running, transfer) != _running.end();
  switch (command.order) {
    case Order::Add:
      if (!transfer->Open()) return Ended(transfer);
      if (transfer->handle()) curl_multi_add_handle(_multi, transfer->handle());
      _running.push_back(transfer);
      return;
    case Order::Cancel:
      if (!running) return;
      if (transfer->handle()) curl_multi_remove_handle(_multi, transfer->handle());
      transfer->Cancel("Request aborted");
      return Ended(transfer);
    case Order::Resume:
      if (!running || !std::exchange(transfer->paused, false)) return;
      if (transfer->handle()) curl_easy_pause(transfer->handle(), CURLPAUSE_CONT);
      return;
  }
}

void Client::ReadFiles(bool& reading) {
  for (size_t index = 0; index < _running.size();) {
    const std::shared_ptr<Transfer> transfer = _running[index];
    if (!transfer->readsFile()) {
      ++index;
    } else if (transfer->ReadPiece()) {
      reading |= !transfer->paused;
      ++index;
    } else {
      // The index stays: `Ended` erases this transfer and the next one moves into its place.
      Ended(transfer);
    }
  }
}

// By value: `Run` passes an element of `_running`, which the erase would destroy while it is still
// needed.
void Client::Ended(std::shared_ptr<Transfer> transfer) {
  std::erase(_running, transfer);
  const std::lock_guard lock(_mutex);
  _finished.push_back(transfer);
  if (transfer->isPost() && --_postsUnderWay == 0) _postsEnded.notify_all();
}

// Does not go through `Ended`: `Shutdown` is past its wait for POSTs by now and ends the requests
// itself after the join.
void Client::AbortAll() {
  for (const std::shared_ptr<Transfer>& transfer : std::exchange(_running, {})) {
    if (transfer->handle()) curl_multi_remove_handle(_multi, transfer->handle());
    transfer->Cancel("Request aborted: the player is quitting");
  }
}

}  // namespace engine::http
