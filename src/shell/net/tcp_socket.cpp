/*
 * Wraps one non-blocking socket descriptor, from looking up the name to closing. Connect adds a
 * wait with a limit to the system's connect, while Send and Receive report that they are blocked
 * and leave it to the caller to try again. Failures in resolving and connecting are thrown; a
 * failed transfer is returned as an error number and clears _connected. The mutex covers the
 * descriptor number and the flag but not the transfers themselves, so Close must not run during
 * one.
 */
#include "shell/net/tcp_socket.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace shell {
namespace {

// EINTR is included because an interrupted call has moved nothing, and trying again later is
// enough.
bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

[[noreturn]] void ThrowSystemError(std::string_view doing, int error) {
  throw base::Error(std::string(doing) + ": " + std::strerror(error));
}

timeval ToTimeval(std::chrono::milliseconds duration) {
  return {.tv_sec = duration.count() / 1000, .tv_usec = duration.count() % 1000 * 1000};
}

}  // namespace

std::vector<SocketAddress> TcpSocket::Resolve(const std::string& host, int port) {
  // AF_UNSPEC asks for IPv4 and IPv6 alike. SOCK_STREAM keeps an address from being listed once
  // for each socket type.
  const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  const int failure = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  if (failure != 0) throw base::Error("cannot resolve \"" + host + "\": " + gai_strerror(failure));

  std::vector<SocketAddress> addresses;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    SocketAddress& address = addresses.emplace_back();
    // Copied, because freeaddrinfo releases the list. A sockaddr_storage is large enough for
    // either family.
    std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
    address.length = entry->ai_addrlen;
  }
  freeaddrinfo(found);
  if (addresses.empty()) throw base::Error("\"" + host + "\" has no address");
  return addresses;
}

std::string TcpSocket::ErrorName(int error) {
  const char* name = strerrorname_np(error);
  return name ? name : std::to_string(error);
}

// The family follows the address, so the address later given to Connect must be of the same
// family.
TcpSocket::TcpSocket(const SocketAddress& address)
    : _descriptor(socket(address.storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP)) {
  if (_descriptor < 0) ThrowSystemError("cannot make a socket", errno);
}

void TcpSocket::Connect(const SocketAddress& address, std::chrono::milliseconds timeout) {
  const int descriptor = Descriptor();
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address.storage), address.length) != 0) {
    // EINPROGRESS is the usual answer of a non-blocking socket: the connect goes on in the
    // background, and poll waits for its end.
    if (errno != EINPROGRESS) ThrowSystemError("cannot connect", errno);
    pollfd waiting{.fd = descriptor, .events = POLLOUT};
    const int ready = poll(&waiting, 1, static_cast<int>(timeout.count()));
    if (ready < 0) ThrowSystemError("cannot wait for the connection", errno);
    if (ready == 0) throw base::Error("TimeOut Exception");
    int error = 0;
    socklen_t length = sizeof(error);
    // The socket also turns writable when the connect has failed. SO_ERROR holds the real outcome,
    // 0 for success.
    if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error != 0) ThrowSystemError("cannot connect", error);
  }
  const std::lock_guard lock(_mutex);
  _connected = true;
}

void TcpSocket::SetOptions(std::chrono::milliseconds timeout) {
  const int descriptor = Descriptor();
  const timeval limit = ToTimeval(timeout);
  const int on = 1;
  for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO}) setsockopt(descriptor, SOL_SOCKET, option, &limit, sizeof(limit));
  setsockopt(descriptor, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof(on));
}

TcpSocket::Readiness TcpSocket::Wait(std::chrono::microseconds timeout) const {
  pollfd waiting{.fd = Descriptor(), .events = POLLIN | POLLOUT};
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
  // 1500000 microseconds become 1 second and 500000000 nanoseconds. ppoll takes this directly,
  // where poll would round to whole milliseconds.
  const timespec limit{.tv_sec = seconds.count(), .tv_nsec = (timeout - seconds).count() * 1000};
  if (ppoll(&waiting, 1, &limit, nullptr) <= 0) return {};
  // A hang-up or an error counts as readable, so that the caller goes on to Receive and learns of
  // it there.
  return {.readable = (waiting.revents & (POLLIN | POLLHUP | POLLERR)) != 0,
          .writable = (waiting.revents & POLLOUT) != 0,
          .failed = (waiting.revents & POLLNVAL) != 0};
}

TcpSocket::Transfer TcpSocket::Send(std::span<const char> bytes) {
  const ssize_t sent = send(Descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (sent >= 0) return {.count = static_cast<size_t>(sent)};
  if (WouldBlock(errno)) return {.blocked = true};
  // Saved before anything else runs, since later calls may change errno.
  const int error = errno;
  const std::lock_guard lock(_mutex);
  _connected = false;
  return {.error = error};
}

TcpSocket::Transfer TcpSocket::Receive(std::span<char> bytes) {
  const ssize_t received = recv(Descriptor(), bytes.data(), bytes.size(), 0);
  // A peer that has closed gives a count of 0 and leaves Connected() true, so the caller has to
  // act on the empty transfer itself.
  if (received >= 0) return {.count = static_cast<size_t>(received)};
  if (WouldBlock(errno)) return {.blocked = true};
  const int error = errno;
  const std::lock_guard lock(_mutex);
  _connected = false;
  return {.error = error};
}

bool TcpSocket::Connected() const {
  const std::lock_guard lock(_mutex);
  return _connected;
}

int TcpSocket::Available() const {
  const std::lock_guard lock(_mutex);
  int available = 0;
  // Checked here and not through Descriptor(), which would throw: a closed socket just has 0 bytes
  // waiting. The lock is held across the ioctl so that Close cannot release the number meanwhile.
  if (_descriptor < 0 || ioctl(_descriptor, FIONREAD, &available) != 0) return 0;
  return available;
}

void TcpSocket::Close() {
  const std::lock_guard lock(_mutex);
  if (_descriptor >= 0) close(_descriptor);
  // Keeps a second Close from closing the old number again, which the system may have given to
  // something else by then.
  _descriptor = -1;
  _connected = false;
}

int TcpSocket::Descriptor() const {
  const std::lock_guard lock(_mutex);
  if (_descriptor < 0) throw ObjectDisposedError("TcpSocket", "the socket is closed");
  return _descriptor;
}

}  // namespace shell
