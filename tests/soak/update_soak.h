// Updates of the sample game against a server that fails at random: each update is a new version of the content,
// served with random faults to a player that is killed at a random moment, then the faults stop and a clean launch
// must end with exactly the server's content.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <random>

#include "support/served_sample.h"

namespace devserver {
class DevServer;
}

namespace soak {

class UpdateSoak : private support::ServedSample {
 public:
  explicit UpdateSoak(uint64_t seed);
  ~UpdateSoak();

  // Prints a line for each update that fails and one with the figures at the end. False when any update failed.
  bool Run(int updates);

 private:
  // Every bundle the first time, a random half of them later (one at least).
  void PutNoise(int version);
  // Empty when the update ended well; else what went wrong.
  std::string Update(int number);

  const uint64_t _seed;
  std::mt19937_64 _random;
  std::chrono::milliseconds _launch{};  // How long a clean update took.
  std::atomic<int> _statuses = 0;
  std::atomic<int> _cuts = 0;
  std::atomic<int> _corruptions = 0;
  int _killedBeforeStart = 0;
  std::unique_ptr<devserver::DevServer> _server;
};

}  // namespace soak
