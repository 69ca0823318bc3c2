// Relaunches of the sample game in one player process, each of which reconnects the game to its server; what the
// process holds after the first ten must stay where it was.
#pragma once

#include <memory>

#include "support/served_sample.h"

namespace devserver {
class DevServer;
}

namespace soak {

class RelaunchSoak : private support::ServedSample {
 public:
  RelaunchSoak();
  ~RelaunchSoak();

  // Prints the figures after the tenth relaunch and after the last. False when a relaunch fails or the figures grow.
  bool Run(int relaunches);

 private:
  // The file whose appearance has the game relaunch.
  base::Path RelaunchSignal() const { return folder / "relaunch-now"; }

  std::unique_ptr<devserver::DevServer> _server;
};

}  // namespace soak
