/*
 * Serves ids, analytics events and collector sends for the rest of the shell. Ids that an SDK
 * delivers later are kept in the shared `Statics`, which getters read at once and answers fill on
 * the main thread. Analytics calls first test the readiness flag there, and collector sends pass
 * through the main thread's queue to the device implementation.
 */
#include "shell/facade/sdk_manager.h"

#include "engine/system/main_thread.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/service.h"
#include "shell/core/android_sdk_helper.h"
#include "shell/core/device_info.h"
#include "shell/types.h"

namespace shell {

// Does not wait: while the id is unknown a call starts a request and usually returns an empty
// text, so callers ask again later or use `GetAdidCallback`.
std::string SDKManager::GetAdid() {
  const Statics& shared = statics();
  if (shared._isAdjustInitialized && shared._adid.empty()) GetAdidCallback(nullptr);
  return shared._adid;
}

void SDKManager::GetAdidCallback(AdidCallback callback) {
  platform::Service<platform::Attribution>().GetAdid(
      [callback = std::move(callback)](const std::optional<std::string>& adid) {
        engine::MainThread::Run([callback, adid] {
          // An absent or empty answer leaves the cached id alone, though the callback still hears
          // an empty text.
          if (adid && !adid->empty()) statics()._adid = *adid;
          callback(adid.value_or(""));
        });
      });
}

std::string SDKManager::GetUUID() { return CS_DeviceInfo::Instance().UUID(); }

bool SDKManager::HasPackage(const std::string& pageName) { return AndroidSDKHelper::Instance().HasPackage(pageName); }

void SDKManager::FirebaseLogEvent(const std::string& eventName, const std::optional<std::string>& paramName,
                                  const std::string& paramValue) {
  if (!statics().firebaseInitialized) return;
  auto& analytics = platform::Service<platform::Analytics>();
  // Absence is what counts: without a name `paramValue` is ignored, while an empty name is still
  // passed on.
  if (paramName) {
    analytics.LogEvent(eventName, *paramName, paramValue);
  } else {
    analytics.LogEvent(eventName);
  }
}

void SDKManager::FirebaseLogLogin() {
  if (statics().firebaseInitialized)
    platform::Service<platform::Analytics>().LogEvent(std::string(platform::Analytics::kEventLogin));
}

void SDKManager::FirebaseLogSignUpFb() {
  if (statics().firebaseInitialized)
    platform::Service<platform::Analytics>().LogEvent(std::string(platform::Analytics::kEventSignUp));
}

// Goes through the queued overload, so these sends keep their order with those that carry headers.
void SDKManager::SendSplunkRecordV2(const std::string& jsonRecordData, const std::string& token,
                                    const std::string& url) {
  SendSplunkRecordV2(std::nullopt, jsonRecordData, nullptr, token, url);
}

// The lambda holds its own copies of the arguments and shares ownership of the device
// implementation, so a queued send does not rely on this manager still being alive.
void SDKManager::SendSplunkRecordV2(const std::optional<StringMap>& header, const std::string& jsonRecordData,
                                    OnRequestFinishedDelegate finishedCallback, const std::string& token,
                                    const std::string& url) {
  // Queued also on the main thread, so that sends keep their order whoever makes them.
  engine::MainThread::Post([device = _sdkManager, header, jsonRecordData, finishedCallback, token, url] {
    device->SendSplunkRecordV2(header, jsonRecordData, finishedCallback, token, url);
  });
}

// The lambda puts off `Instance()` until it is called, and its users see only the `FacadeCore`
// interface.
void LocateFacade() {
  FacadeCore::Locate([]() -> FacadeCore& { return SDKManager::Instance(); });
}

}  // namespace shell
