// Attribution: the service's start, which scripts ask for; the install's attribution record and the Google
// advertising id, each cached once the attribution SDK has answered; and the deferred deep link that it reports.
#include <algorithm>

#include "engine/system/main_thread.h"
#include "platform/service.h"
#include "shell/core/app_const.h"
#include "shell/core/logger.h"
#include "shell/facade/sdk_manager.h"
#include "shell/telemetry/splunk_manager.h"

namespace shell {
namespace {

platform::Attribution& Sdk() { return platform::Service<platform::Attribution>(); }

// The app's id with the social SDK, which attribution passes on: 15 decimal digits.
constexpr std::string_view kFacebookAppIdSetting = "FACEBOOK_APP_ID";

}  // namespace

// An `environment` other than 1 selects the sandbox. `logLevel` is clamped before the cast, so 0
// becomes 1 and 9 becomes 7. Both handlers are put into `config` before `Start` receives it.
void SDKManager::InitAdjust(const std::string& appToken, int environment, int logLevel) {
  platform::AttributionConfig config{
      .appToken = appToken,
      .environment =
          environment == 1 ? platform::AttributionEnvironment::Production : platform::AttributionEnvironment::Sandbox,
      .logLevel = static_cast<platform::AttributionLogLevel>(std::clamp(logLevel, 1, 7)),
      .sendInBackground = false,
      .launchDeferredDeeplink = true,
      .fbAppId = AppConst::Setting(kFacebookAppIdSetting),
  };
  // Captures no manager, since `OnDeferredDeeplink` is static. The link is copied into the inner
  // lambda because that may run after the SDK's call has returned.
  config.deferredDeeplinkHandler = [](const std::string& deeplink) {
    engine::MainThread::Run([deeplink] {
      Logger::Log(" adjust  Deferred deeplink reported!");
      SplunkManager::Instance().SendSplunkDeepLinkRecord(1, "dp_data=" + deeplink);
      OnDeferredDeeplink(deeplink);
    });
  };
  // The handle is tested inside the main-thread step, when the record is delivered, so a manager
  // destroyed in the meantime is skipped.
  config.attributionChangedHandler = [self = Handle<SDKManager>(this)](const platform::AttributionRecord& record) {
    engine::MainThread::Run([self, record] {
      if (self) self->AttributionChangedCallback(record);
    });
  };
  Sdk().Start(config);
  // The flag has to be set before `GetAdid`, which would otherwise skip its request. The results
  // of these two calls are not used; they start filling the caches.
  statics()._isAdjustInitialized = true;
  GetAdid();
  GetAdjustAttrCallback(nullptr);
}

// Follows the same pattern as `GetAdid`: the cached record is returned at once, and a missing one
// is requested for a later call.
std::optional<platform::AttributionRecord> SDKManager::GetAdjustAttribution() {
  const Statics& shared = statics();
  if (shared._isAdjustInitialized && !shared._attr) GetAdjustAttrCallback(nullptr);
  return shared._attr;
}

void SDKManager::GetAdjustAttrCallback(AttributionCallback callback) {
  Sdk().GetAttribution([callback = std::move(callback)](const std::optional<platform::AttributionRecord>& record) {
    engine::MainThread::Run([callback, record] {
      // An answer without a record keeps the one already cached, but the callback is still told
      // that there was none.
      if (record) statics()._attr = record;
      callback(record);
    });
  });
}

void SDKManager::AttributionChangedCallback(const platform::AttributionRecord& attributionData) {
  Logger::Log("adjust  Attribution changed!");
  // The cache is updated before the listener runs, so a listener that calls `GetAdjustAttribution`
  // reads the new record.
  statics()._attr = attributionData;
  statics().onAdjustAttrChanged(attributionData);
}

void SDKManager::LogCallBack(const std::string& msg) { Logger::Log("adjust===============xx=" + msg); }

void SDKManager::GetGoogleAdId(AdidCallback onDeviceIdsRead) {
  if (const std::string& cached = statics()._gpsAdid; !cached.empty()) {
    onDeviceIdsRead(cached);
    return;
  }
  Sdk().GetGoogleAdId([onDeviceIdsRead = std::move(onDeviceIdsRead)](const std::optional<std::string>& id) {
    engine::MainThread::Run([onDeviceIdsRead, id = id.value_or("")] {
      // A missing id is stored as an empty text, which the test above treats as not cached, so the
      // next call asks the SDK again.
      statics()._gpsAdid = id;
      onDeviceIdsRead(id);
    });
  });
}

}  // namespace shell
