/*
 * Accepts TCP connections on the loopback address and answers length-prefixed, scrambled frames,
 * with one thread to a connection. The constructor binds, listens and learns the real port before
 * it starts the acceptor, which adds a list node for each connection and starts that node's
 * thread. The thread reads a frame, unscrambles it, asks its own game for the reply and writes it
 * back framed the same way. `_stopping` and socket shutdowns end the blocked calls, and the
 * destructor joins the acceptor before it walks the list.
 */
#include "devserver/frame_server.h"

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "base/error.h"
#include "base/format.h"
#include "devserver/sample_game.h"

namespace devserver {
namespace {

// Loops because `recv` may return fewer bytes than asked for. False for an error or a peer that
// closed, even midway; a count of zero succeeds without reading, so an empty body passes.
bool ReadExactly(int socket, char* bytes, size_t count) {
  while (count > 0) {
    const ssize_t read = ::recv(socket, bytes, count, 0);
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return false;
    bytes += read;
    count -= static_cast<size_t>(read);
  }
  return true;
}

bool WriteAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return; without it SIGPIPE would
    // by default end the process.
    const ssize_t written = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The length goes out unscrambled: the 14 bytes of {"cmd":"pong"} give the prefix 00 00 00 0E and
// a frame of 18 bytes.
std::string Frame(std::string body, const shell::ScrambleKey& key) {
  shell::Scramble(body, 0, key);
  const uint32_t length = htonl(static_cast<uint32_t>(body.size()));
  std::string frame(sizeof length, '\0');
  std::memcpy(frame.data(), &length, sizeof length);
  return frame + body;
}

std::string PeerOf(int socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  if (::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return "?";
  char host[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &address.sin_addr, host, sizeof host);
  return base::Format("{0}:{1}", host, ntohs(address.sin_port));
}

}  // namespace

FrameServer::FrameServer(int port, shell::ScrambleKey key, const Printer& print)
    : _key(std::move(key)), _print(print), _listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const int yes = 1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t size = sizeof address;
  // Evaluation stops at the first failing call, so `errno` tells of that one. `getsockname`
  // overwrites the requested port, which turns 0 into the port that the system chose.
  if (!_listener || ::setsockopt(_listener.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
      ::bind(_listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(_listener.get(), SOMAXCONN) != 0 ||
      ::getsockname(_listener.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw base::Error(base::Format("cannot listen on 127.0.0.1:{0} for frames: {1}", port, std::strerror(errno)));
  }
  _port = ntohs(address.sin_port);
  _acceptor = std::thread([this] { Accept(); });
}

FrameServer::~FrameServer() {
  _stopping = true;
  ::shutdown(_listener.get(), SHUT_RDWR);  // Wakes the acceptor.
  _acceptor.join();
  for (Connection& connection : _connections) ::shutdown(connection.socket.get(), SHUT_RDWR);
  for (Connection& connection : _connections) connection.thread.join();
}

void FrameServer::Accept() {
  while (!_stopping) {
    const int socket = ::accept4(_listener.get(), nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (!_stopping) _print(base::Format("tcp stopped accepting: {0}", std::strerror(errno)));
      return;
    }
    // Threads of connections that have ended are gathered as new ones come, so that a long run does not keep them.
    for (auto place = _connections.begin(); place != _connections.end();) {
      if (!place->done) {
        ++place;
        continue;
      }
      place->thread.join();
      place = _connections.erase(place);
    }
    // A list keeps its nodes in place, so the reference that the thread holds survives later
    // insertions and the removal of other nodes.
    Connection& connection = _connections.emplace_back();
    connection.socket = base::Descriptor(socket);
    connection.thread = std::thread([this, &connection] {
      Serve(connection);
      connection.done = true;
    });
  }
}

void FrameServer::Serve(Connection& connection) const {
  const int socket = connection.socket.get();
  const std::string peer = PeerOf(socket);
  _print("tcp connected " + peer);
  SampleGame game;
  std::string reason = "the peer closed";
  while (!_stopping) {
    uint32_t header = 0;
    if (!ReadExactly(socket, reinterpret_cast<char*>(&header), sizeof header)) break;
    // Read as signed, so a prefix of FF FF FF FF becomes -1 and is refused; 1048576 is the largest
    // length taken. The check comes before the body is allocated.
    const auto length = static_cast<int32_t>(ntohl(header));
    if (length < 0 || length > kMaxBody) {
      reason = base::Format("a frame of {0} bytes", length);
      break;
    }
    std::string body(static_cast<size_t>(length), '\0');
    if (!ReadExactly(socket, body.data(), body.size())) break;
    shell::Scramble(body, 0, _key);
    const SampleGame::Reply reply = game.Answer(body);
    if (!reply.line.empty()) _print(reply.line);
    if (!WriteAll(socket, Frame(reply.body, _key))) break;
  }
  ::shutdown(socket, SHUT_RDWR);
  _print("tcp closed " + peer + ": " + (_stopping ? "the server stops" : reason));
}

}  // namespace devserver
