// The game server of the sample game: one JSON object per frame body each way, named by its "cmd".
//
//   {"cmd":"hello"}  -> {"cmd":"hello","text":"..."}
//   {"cmd":"spin"}   -> {"cmd":"spin","stops":[a,b,c]}   a stop of each of the three reels, from 0 to 19
//   {"cmd":"ping"}   -> {"cmd":"pong"}                   the heartbeat
//   anything else    -> {"cmd":"error","text":"..."}
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace devserver {

class SampleGame {
 public:
  static constexpr int kReels = 3;
  static constexpr int kStops = 20;

  struct Reply {
    std::string body;
    std::string line;  // What the server prints; empty for the heartbeat.
  };

  // One connection's game; used by its thread alone.
  SampleGame() : _random(std::random_device()()) {}

  Reply Answer(std::string_view request);

 private:
  std::mt19937 _random;
};

}  // namespace devserver
