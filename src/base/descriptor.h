// Owns a file descriptor: a file, a socket or a pipe.
#pragma once

#include <utility>

#include <unistd.h>

namespace base {

class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : _descriptor(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
  }
  ~Descriptor() {
    if (_descriptor >= 0) ::close(_descriptor);
  }

  int get() const { return _descriptor; }
  explicit operator bool() const { return _descriptor >= 0; }

 private:
  int _descriptor;
};

}  // namespace base
