// Keeps the faults that the server plays and counts how often each path has met them. Any thread may ask.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/server_options.h"

namespace devserver {

class FaultBook {
 public:
  // What one request meets.
  struct Hit {
    std::optional<int> status;
    std::optional<int64_t> cutAfter;
    std::optional<double> cutShare;  // Of the body sent, from 0 to 1: where a random cut falls.
    bool corrupted = false;
  };

  explicit FaultBook(Faults faults) : _faults(std::move(faults)) {}

  // The counts start again.
  void Replace(Faults faults);

  // Counts one request of `path`.
  Hit Take(std::string_view path);

 private:
  Hit Draw(std::string_view path);

  std::mutex _mutex;
  Faults _faults;
  std::map<std::string, int, std::less<>> _requests;
  std::map<std::string, uint64_t, std::less<>> _drawn;  // Requests of each path that met the random draw.
};

}  // namespace devserver
