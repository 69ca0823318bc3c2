// Receives the links that open the app, from the mobile-services kit and from the attribution service's deferred deep
// link, reports each to telemetry and hands it, decoded, to the one script listener. The last link stays stored, so a
// script that starts after it came can still read it. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "shell/core/singleton.h"

namespace shell {

class CSDeeplinkManager final : public MonoSingleton<CSDeeplinkManager> {
 public:
  using Listener = base::Callback<void(const std::string& url)>;

  CSDeeplinkManager() { TAG = "@CSDeeplinkManager"; }

  // Subscribes to the kit's link events.
  void Init() override;
  void Dispose() override;

  // An empty link is ignored.
  void OnDeeplink(const std::optional<std::string>& url);
  const std::optional<std::string>& ObtainDeeplinkData() const { return DeeplinkDataStr; }
  void ClearDeeplinkData() { DeeplinkDataStr = ""; }

  // A null listener is ignored.
  void AddListener(Listener callback);
  // Clears the listener, whichever is given.
  void RemoveListener(const Listener& callback);

  std::optional<std::string> DeeplinkDataStr;  // Raw, as it came.

 private:
  using LinkEvent = base::Event<const std::optional<std::string>&>;

  Listener onDeeplinkUrlCallback;
  LinkEvent::Listener _customScheme;
  LinkEvent::Listener _universalLink;
};

}  // namespace shell
