// The device's web browser. The desktop opens none: it logs each address and keeps the latest, so that a run shows
// what a phone would have opened. It is a slot; main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Browser {
 public:
  static void Open(const std::string& url);
  // Oldest first; at most the last 100.
  static const std::vector<std::string>& opened();

 private:
  std::vector<std::string> _opened;
};

}  // namespace engine
