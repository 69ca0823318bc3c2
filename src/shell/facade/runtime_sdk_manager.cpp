#include "shell/facade/runtime_sdk_manager.h"

#include "base/text.h"
#include "platform/crash_reports.h"
#include "platform/service.h"
#include "shell/core/device_info.h"
#include "shell/net/http_network.h"

namespace shell {

using platform::Service;

RuntimeSDKManager::RuntimeSDKManager() : _helpshiftSdk(Service<platform::HelpDesk>()) {}

void RuntimeSDKManager::FirebaseSetCustomKey(const std::string& key, const std::string& value) {
  if (key.empty() || value.empty()) return;
  Service<platform::CrashReports>().SetCustomKey(key, value);
}

void RuntimeSDKManager::FirebaseCrashLogException(const std::exception& ex) {
  Service<platform::CrashReports>().RecordException(ex.what(), base::StackTraceOf(ex));
}

void RuntimeSDKManager::HelpShiftLogin(const std::string& identifier, const std::string& username,
                                       const std::string& email) {
  _helpshiftSdk.Logout();
  _helpshiftSdk.Login({{"userId", identifier}, {"userName", username}, {"userEmail", email}});
}

void RuntimeSDKManager::CustomHelpShiftShowFaQs(const std::string& tags, const std::optional<StringMap>& metaData) {
  _helpshiftSdk.ShowFAQs(
      {{"tags", reflect::ToValue(base::Split(tags, ','))}, {"customMetadata", reflect::ToValue(metaData)}});
}

void RuntimeSDKManager::SendSplunkRecordV2(const std::optional<StringMap>& header, const std::string& jsonRecordData,
                                           OnRequestFinishedDelegate finishedCallback, const std::string& token,
                                           const std::string& url) {
  StringMap headers = header.value_or(StringMap());
  headers["Content-Type"] = "application/json";
  headers["Authorization"] = "Splunk " + token;
  HttpNetwork::Instance().SendHttpReq(url, HTTPMethods::Post, std::move(headers), jsonRecordData,
                                      std::move(finishedCallback));
}

std::string RuntimeSDKManager::GetInternalBuildNumber() { return CS_DeviceInfo::Instance().BuildNumber(); }

// These services reach their SDKs once the platform layer carries their calls; until then they change nothing.
void RuntimeSDKManager::FirebaseSetUserId(const std::string& /*userId*/) {}
void RuntimeSDKManager::FirebaseCrashLog(const std::string& /*exStr*/) {}
void RuntimeSDKManager::FirebaseSetConsent(bool /*arg1*/, bool /*arg2*/, bool /*arg3*/, bool /*arg4*/) {}
void RuntimeSDKManager::InitHelpShift() {}
void RuntimeSDKManager::CustomHelpShiftShowConversation(const std::string& /*tags*/,
                                                        const std::optional<StringMap>& /*metaData*/,
                                                        const std::optional<std::string>& /*prefillText*/) {}
void RuntimeSDKManager::TrackSimpleEvent(const std::string& /*eventToken*/) {}
void RuntimeSDKManager::TrackRevenueEvent(const std::string& /*eventToken*/, double /*amount*/,
                                          const std::string& /*currency*/,
                                          const std::optional<StringMap>& /*keyValuePairs*/) {}
void RuntimeSDKManager::TrackCallbackEvent(const std::string& /*eventToken*/,
                                           const std::optional<StringMap>& /*keyValuePairs*/) {}
void RuntimeSDKManager::TrackPartnerEvent(const std::string& /*eventToken*/,
                                          const std::optional<StringMap>& /*keyValuePairs*/) {}
void RuntimeSDKManager::AdjustSetDMA(bool /*arg1*/, bool /*arg2*/, bool /*arg3*/) {}
void RuntimeSDKManager::AddGlobalCallbackParameter(const std::string& /*key*/,
                                                   const std::optional<std::string>& /*value*/) {}
void RuntimeSDKManager::RemoveGlobalCallbackParameters() {}
void RuntimeSDKManager::AddGlobalPartnerParameter(const std::string& /*key*/,
                                                  const std::optional<std::string>& /*value*/) {}
void RuntimeSDKManager::RemoveGlobalPartnerParameters() {}

}  // namespace shell
