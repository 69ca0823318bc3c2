/*
 * Passes links from the kit's two events to one script listener. A link is recorded in telemetry,
 * decoded, stored raw and then delivered decoded, in that order.
 */
#include "shell/services/cs_deeplink_manager.h"

#include "base/format.h"
#include "engine/system/log.h"
#include "platform/mobile_services_kit.h"
#include "platform/service.h"
#include "shell/services/url_decode.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

platform::MobileServicesKit& Kit() { return platform::Service<platform::MobileServicesKit>(); }

}  // namespace

void CSDeeplinkManager::Init() {
  MonoSingleton::Init();
  // The handle turns false once the manager is gone, so a late event does not reach a dead object.
  const auto forward = [self = Handle<CSDeeplinkManager>(this)](const std::optional<std::string>& url) {
    if (self) self->OnDeeplink(url);
  };
  _customScheme = Kit().customSchemeUrlOpened.Add(forward);
  _universalLink = Kit().universalLinkOpened.Add(forward);
}

void CSDeeplinkManager::Dispose() {
  Kit().customSchemeUrlOpened.Remove(_customScheme);
  Kit().universalLinkOpened.Remove(_universalLink);
  MonoSingleton::Dispose();
}

void CSDeeplinkManager::OnDeeplink(const std::optional<std::string>& url) {
  if (!url || url->empty()) return;
  // Recorded before the store below, so `dp_data_str` is the previous link and `equal_url` is true
  // when the same link comes twice running.
  SplunkManager::Instance().SendSplunkDeepLinkRecord(
      2, base::Format("url={0},dp_data_str={1},equal_url={2}", *url, DeeplinkDataStr.value_or(""),
                      DeeplinkDataStr == url));
  // The decoder takes any text, so a link that it cannot read is one that decodes to nothing.
  const std::string decoded = UrlDecode(*url);
  if (decoded.empty()) return;
  // Stored first, so a listener that calls `ObtainDeeplinkData` sees this link.
  DeeplinkDataStr = url;
  onDeeplinkUrlCallback(decoded);
}

void CSDeeplinkManager::AddListener(Listener callback) {
  if (!callback) return;
  engine::Log::Info(TAG + " string AddListener");
  // Replaces the earlier listener; a link already stored is not replayed.
  onDeeplinkUrlCallback = std::move(callback);
}

void CSDeeplinkManager::RemoveListener(const Listener& /*callback*/) { onDeeplinkUrlCallback = nullptr; }

}  // namespace shell
