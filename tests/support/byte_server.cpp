/*
 * Serves one fixed HTTP reply to every complete request on a loopback port and keeps the raw bytes
 * of each request for the test to read. A thread of its own accepts and answers connections one at
 * a time; the list of requests is shared with the test under a mutex.
 */
#include "support/byte_server.h"

#include <stdexcept>

#include <netinet/in.h>
#include <sys/socket.h>

#include "base/text.h"

namespace support {
namespace {

// The length that a head gives, or 0.
size_t ContentLength(std::string_view head) {
  const std::string lower = base::ToLower(head);
  // The leading line break ties the match to the start of a header line, so "X-Content-Length:"
  // does not count. Together with the name it makes the 17 characters skipped below.
  const size_t at = lower.find("\r\ncontent-length:");
  if (at == std::string::npos) return 0;
  const size_t start = at + 17;
  // For the last header no line break follows; the count is then huge and substr stops at the end.
  const std::string_view digits = base::Trim(std::string_view(head).substr(start, head.find("\r\n", start) - start));
  return base::ParseNumber<size_t>(digits).value_or(0);
}

}  // namespace

ByteServer::ByteServer(std::string body)
    : _reply("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
             body),
      _listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof(address);
  if (::bind(_listener.get(), reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(_listener.get(), 16) != 0 ||
      ::getsockname(_listener.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("the byte server cannot listen");
  }
  _port = ntohs(address.sin_port);
  // Started last, when the socket listens and the port is known.
  _thread = std::thread([this] { Serve(); });
}

ByteServer::~ByteServer() {
  ::shutdown(_listener.get(), SHUT_RDWR);  // Ends the wait in accept.
  _thread.join();
}

std::string ByteServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

std::vector<std::string> ByteServer::received() const {
  const std::lock_guard lock(_mutex);
  return _received;
}

void ByteServer::Serve() {
  for (;;) {
    const base::Descriptor connection(::accept4(_listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
    // Accept fails once the destructor shuts the listener down, which ends the thread and lets
    // join return.
    if (!connection) return;
    Answer(connection);
  }
}

void ByteServer::Answer(const base::Descriptor& connection) {
  std::string bytes;
  char piece[65536];
  size_t headEnd = std::string::npos;
  // A head of 60 bytes with a length of 10 needs 60 + 4 + 10 = 74 bytes.
  while (headEnd == std::string::npos || bytes.size() < headEnd + 4 + ContentLength(bytes.substr(0, headEnd))) {
    const ssize_t count = ::recv(connection.get(), piece, sizeof(piece), 0);
    // A client that leaves early gets no reply and its request is not recorded.
    if (count <= 0) return;
    bytes.append(piece, count);
    if (headEnd == std::string::npos) headEnd = bytes.find("\r\n\r\n");
  }
  {
    // Recorded before the reply goes out, so a client that has its answer finds its request in
    // received().
    const std::lock_guard lock(_mutex);
    _received.push_back(bytes);
  }
  ::send(connection.get(), _reply.data(), _reply.size(), MSG_NOSIGNAL);
}

}  // namespace support
