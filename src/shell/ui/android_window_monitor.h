// The process-wide listener of the phone's fold state. The first holder starts the app's Java fold-window
// observer and the last one stops it; each display JSON that the observer sends goes to the shell's listeners and to
// the scripts as native event 3002. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "base/event.h"

namespace shell {

class AndroidWindowMonitor {
 public:
  static constexpr const char* kJavaClass = "com.halvane.tools.FoldWindowObserver";

  // Adds a holder to the live monitor, which the first call creates.
  static AndroidWindowMonitor* StartMonitoring(const std::string& receiverName);
  // Any thread may subscribe and unsubscribe.
  static base::Event<const std::string&>& DisplayChanged();
  static bool IsEnabled() { return true; }
  static AndroidWindowMonitor* instance();

  // Removes a holder; the last one stops the observer.
  void StopMonitoring();

  int ownerCount = 0;

 private:
  static void CallJava(const char* method, const std::string* argument);
  static void Receive(const std::string& json);

  base::Event<const std::string&>::Listener _receiver;
};

}  // namespace shell
