/*
 * Wraps blocking IPv4 loopback sockets for tests. The server binds to a port the kernel picks and
 * hands each accepted descriptor to a peer, which owns and closes it. Reads and accepts first go
 * through one poll helper, so a silent connection ends in an exception instead of a hung test.
 */
#include "support/tcp_peer.h"

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/error.h"

namespace support {
namespace {

constexpr int kWaitMilliseconds = 30000;

// Waits until the socket is readable; throws after the long wait.
void AwaitInput(int descriptor) {
  pollfd waiting{.fd = descriptor, .events = POLLIN};
  // `poll` gives 0 on a timeout and -1 on failure, and both throw. A hang-up also wakes it, so the
  // `recv` that follows is what notices a close.
  if (poll(&waiting, 1, kWaitMilliseconds) != 1) throw base::Error("the other end is silent");
}

int ListeningSocket(bool listening, int& port) {
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof(address);
  // `getsockname` has to follow `bind`: it replaces the port 0 in `address` with the one the
  // kernel chose.
  if (descriptor < 0 || bind(descriptor, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      (listening && listen(descriptor, 16) != 0) ||
      getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw base::Error(std::string("cannot listen: ") + std::strerror(errno));
  }
  port = ntohs(address.sin_port);
  return descriptor;
}

}  // namespace

std::string Frame(std::string_view body) {
  const auto length = static_cast<uint32_t>(body.size());
  std::string frame = {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
                       static_cast<char>(length)};
  return frame.append(body);
}

void TcpPeer::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // May take only part of the bytes, hence the loop. `MSG_NOSIGNAL` turns a vanished reader into
    // an error return instead of a SIGPIPE.
    const ssize_t sent = send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(sent);
  }
}

std::string TcpPeer::Receive(size_t count) {
  std::string received(count, '\0');
  for (size_t filled = 0; filled < count;) {
    AwaitInput(_descriptor);
    const ssize_t got = recv(_descriptor, received.data() + filled, count - filled, 0);
    if (got <= 0) throw base::Error("the other end closed");
    filled += got;
  }
  return received;
}

std::string TcpPeer::ReceiveFrame() {
  std::string frame = Receive(4);
  // Length bytes 00 00 01 02 give 1 << 8 | 2 = 258 bytes of body; reading them as unsigned avoids
  // sign extension from 0x80 up.
  const auto* header = reinterpret_cast<const uint8_t*>(frame.data());
  return frame + Receive(uint32_t{header[0]} << 24 | uint32_t{header[1]} << 16 | uint32_t{header[2]} << 8 | header[3]);
}

bool TcpPeer::WaitForClose() {
  AwaitInput(_descriptor);
  char byte = 0;
  return recv(_descriptor, &byte, 1, 0) <= 0;
}

void TcpPeer::Close() {
  if (_descriptor >= 0) close(std::exchange(_descriptor, -1));
}

void TcpPeer::Reset() {
  // A zero linger time makes `close` drop unsent data and send a reset, so it must be set first.
  const linger abrupt{.l_onoff = 1, .l_linger = 0};
  setsockopt(_descriptor, SOL_SOCKET, SO_LINGER, &abrupt, sizeof(abrupt));
  Close();
}

// `_port` is written through the reference before its own turn to be initialised. An initializer
// on that member would wipe the port.
TcpServer::TcpServer() : _descriptor(ListeningSocket(true, _port)) {}

TcpServer::~TcpServer() { close(_descriptor); }

TcpPeer TcpServer::Accept() {
  AwaitInput(_descriptor);
  const int peer = accept4(_descriptor, nullptr, nullptr, SOCK_CLOEXEC);
  if (peer < 0) throw base::Error(std::string("cannot accept: ") + std::strerror(errno));
  return TcpPeer(peer);
}

bool TcpServer::HasClient(std::chrono::milliseconds wait) {
  // Only looks: the client stays queued for a later `Accept`.
  pollfd waiting{.fd = _descriptor, .events = POLLIN};
  return poll(&waiting, 1, static_cast<int>(wait.count())) == 1;
}

int TcpServer::ClosedPort() {
  int port = 0;
  close(ListeningSocket(false, port));
  return port;
}

}  // namespace support
