// What the development server serves and how it misbehaves when a test asks it to.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/files.h"

namespace engine {
class Clock;
}

namespace devserver {

// Paths are those of requests, without the leading "/": "halvane_v2/android/lua2.assetbundle".
struct Faults {
  // Answered with this status and a small error page in place of whatever the path holds.
  std::map<std::string, int, std::less<>> status;
  // Files whose transfer stops after this many bytes of the body, the connection dropped.
  std::map<std::string, int64_t, std::less<>> cutAfter;
  // Files served with the byte in the middle of the file altered.
  std::set<std::string, std::less<>> corrupted;
  // Each fault hits this many requests of its path, and later ones are served as they are; 0: every request.
  int times = 0;

  // Faults drawn at random for the requests that meet none of the above: each meets one with `chance`, a status 500,
  // a transfer cut at a random point of its body or a corrupted byte alike. A draw depends only on the seed, the path
  // and the number of the path's earlier requests, so one seed plays the same faults again whatever the threads do.
  struct Random {
    uint64_t seed = 0;
    double chance = 0;
  };
  std::optional<Random> random;
};

struct ServerOptions {
  base::Path root;      // The packed tree: "halvane_v2/android/..." below it.
  int httpPort = 8082;  // 0: a free port of the system's choice.
  int tcpPort = 8083;

  std::string collectorToken;  // What the collector's posts must carry; empty: every post is refused.
  std::string accessKey;       // What a token request must carry; empty: no token is issued.
  int tokenLifetime = 3600;    // Seconds.

  // None: a random key, handed to the game with the server's address; empty: frames are not scrambled.
  std::optional<std::string> frameKey;
  int frameStep = 3;

  Faults faults;

  // Where token lifetimes are measured; the system's steady clock when none.
  const engine::Clock* clock = nullptr;
  // Takes every line the server prints, from any of its threads, one at a time. Standard output when none.
  std::function<void(const std::string& line)> print;
};

}  // namespace devserver
