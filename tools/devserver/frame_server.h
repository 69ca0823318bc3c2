// The game server's TCP side on 127.0.0.1: frames of a 32-bit big-endian length and a body whose bytes are scrambled
// with the game's key, as the shell's connections send and expect them. Each connection has a thread of its own and a
// game of its own, and is answered frame by frame.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "base/descriptor.h"
#include "devserver/printer.h"
#include "shell/net/frame_scrambler.h"

namespace devserver {

class FrameServer {
 public:
  // Longer bodies end their connection.
  static constexpr int32_t kMaxBody = 1 << 20;

  // Throws `base::Error` when the port cannot be had.
  FrameServer(int port, shell::ScrambleKey key, const Printer& print);
  FrameServer(const FrameServer&) = delete;
  // Closes every connection and waits for their threads.
  ~FrameServer();

  int port() const { return _port; }

 private:
  struct Connection {
    base::Descriptor socket;
    std::thread thread;
    std::atomic<bool> done = false;
  };

  void Accept();
  void Serve(Connection& connection) const;

  const shell::ScrambleKey _key;
  const Printer& _print;
  base::Descriptor _listener;
  int _port = 0;
  std::atomic<bool> _stopping = false;
  std::mutex _mutex;
  std::list<Connection> _connections;  // Guarded by `_mutex`.
  std::thread _acceptor;
};

}  // namespace devserver
