/*
 * Turns the shell's plain calls into the shapes that the platform services expect: consent values,
 * configuration maps, event records and HTTP headers. The crash-report, analytics and attribution
 * calls look their service up each time, while the help desk is bound once at construction.
 * Optional maps and texts are settled here, either left out, sent empty or taken as a request to
 * remove a key. The sign-in manager is the one part that has to be stepped from `Update`.
 */
#include "shell/facade/runtime_sdk_manager.h"

#include "base/text.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/crash_reports.h"
#include "platform/service.h"
#include "shell/core/app_const.h"
#include "shell/core/device_info.h"
#include "shell/net/http_network.h"

namespace shell {
namespace {

using platform::Service;

platform::Attribution& Attribution() { return Service<platform::Attribution>(); }

// An absent map becomes an empty list, so the tracking methods can pass their optional argument
// straight on without testing it.
platform::Parameters Pairs(const std::optional<StringMap>& map) {
  return map ? platform::Parameters(map->begin(), map->end()) : platform::Parameters();
}

platform::ConsentStatus Consent(bool granted) {
  return granted ? platform::ConsentStatus::Granted : platform::ConsentStatus::Denied;
}

// The third-party sharing options are texts, so a bool has to be sent as "1" or "0".
const char* Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

// "vip,ios" gives {"tags": ["vip", "ios"]}. Both help-desk screens start from this map and add
// their own keys to it.
platform::HelpDesk::Config HelpDeskTags(const std::string& tags) {
  return {{"tags", reflect::ToValue(base::Split(tags, ','))}};
}

// `_helpshiftSdk` is a reference, so it is bound here for the whole life of the object and the
// service has to outlive it.
RuntimeSDKManager::RuntimeSDKManager() : _helpshiftSdk(Service<platform::HelpDesk>()) {}

// `_signInManager` stays null until `AppleLoginInit` has run on a platform that supports the
// sign-in, hence the test on each step.
void RuntimeSDKManager::Update() {
  if (_signInManager) _signInManager->Update();
}

void RuntimeSDKManager::FirebaseSetUserId(const std::string& userId) {
  if (!userId.empty()) Service<platform::CrashReports>().SetUserId(userId);
}

// Both parts are required. An empty value is ignored rather than sent, so it cannot be used to
// clear a key that was set earlier.
void RuntimeSDKManager::FirebaseSetCustomKey(const std::string& key, const std::string& value) {
  if (key.empty() || value.empty()) return;
  Service<platform::CrashReports>().SetCustomKey(key, value);
}

void RuntimeSDKManager::FirebaseCrashLog(const std::string& exStr) {
  if (!exStr.empty()) Service<platform::CrashReports>().Log(exStr);
}

// The message and the stack trace are both taken from `ex` during the call, so the exception need
// not outlive it.
void RuntimeSDKManager::FirebaseCrashLogException(const std::exception& ex) {
  Service<platform::CrashReports>().RecordException(ex.what(), base::StackTraceOf(ex));
}

// All four consent types go out in each call, so a caller that changes one must pass the current
// state of the other three as well. The order also differs from `AdjustSetDMA`: here ad user data
// comes before ad personalisation, there it comes after.
void RuntimeSDKManager::FirebaseSetConsent(bool arg1, bool arg2, bool arg3, bool arg4) {
  using platform::ConsentType;
  Service<platform::Analytics>().SetConsent({{ConsentType::AdStorage, Consent(arg1)},
                                             {ConsentType::AnalyticsStorage, Consent(arg2)},
                                             {ConsentType::AdUserData, Consent(arg3)},
                                             {ConsentType::AdPersonalization, Consent(arg4)}});
}

void RuntimeSDKManager::InitHelpShift() {
  // Both are the app's own with the help desk: "<maker>_platform_<17 digits>-<15 hex digits>" and its domain.
  _helpshiftSdk.Install(AppConst::Setting("HELPSHIFT_PLATFORM_ID"), AppConst::Setting("HELPSHIFT_DOMAIN"),
                        {{"isForChina", false}});
}

// The logout comes first so that the new user does not join a session still open under the
// previous one.
void RuntimeSDKManager::HelpShiftLogin(const std::string& identifier, const std::string& username,
                                       const std::string& email) {
  _helpshiftSdk.Logout();
  _helpshiftSdk.Login({{"userId", identifier}, {"userName", username}, {"userEmail", email}});
}

// The "customMetadata" key is set here even when `metaData` is absent, whereas the conversation
// screen leaves it out for an absent or empty map.
void RuntimeSDKManager::CustomHelpShiftShowFaQs(const std::string& tags, const std::optional<StringMap>& metaData) {
  platform::HelpDesk::Config config = HelpDeskTags(tags);
  config["customMetadata"] = reflect::ToValue(metaData);
  _helpshiftSdk.ShowFAQs(config);
}

void RuntimeSDKManager::CustomHelpShiftShowConversation(const std::string& tags,
                                                        const std::optional<StringMap>& metaData,
                                                        const std::optional<std::string>& prefillText) {
  // Only the tags are certain to be in the map. The metadata and the prefilled text are added when
  // they hold something, so an empty text puts no key in the configuration.
  platform::HelpDesk::Config config = HelpDeskTags(tags);
  if (metaData && !metaData->empty()) config["customMetadata"] = reflect::ToValue(*metaData);
  if (prefillText && !prefillText->empty()) config["conversationPrefillText"] = *prefillText;
  _helpshiftSdk.ShowConversation(config);
}

void RuntimeSDKManager::TrackSimpleEvent(const std::string& eventToken) { Attribution().TrackEvent({eventToken}); }

void RuntimeSDKManager::TrackRevenueEvent(const std::string& eventToken, double amount, const std::string& currency,
                                          const std::optional<StringMap>& keyValuePairs) {
  // The same pairs go out twice, as callback and as partner parameters. The two methods below each
  // fill just one of these lists.
  Attribution().TrackEvent({.eventToken = eventToken,
                            .revenue = amount,
                            .currency = currency,
                            .callbackParameters = Pairs(keyValuePairs),
                            .partnerParameters = Pairs(keyValuePairs)});
}

void RuntimeSDKManager::TrackCallbackEvent(const std::string& eventToken,
                                           const std::optional<StringMap>& keyValuePairs) {
  Attribution().TrackEvent({.eventToken = eventToken, .callbackParameters = Pairs(keyValuePairs)});
}

void RuntimeSDKManager::TrackPartnerEvent(const std::string& eventToken,
                                          const std::optional<StringMap>& keyValuePairs) {
  Attribution().TrackEvent({.eventToken = eventToken, .partnerParameters = Pairs(keyValuePairs)});
}

// The arguments are the EEA flag, ad personalisation and ad user data. For example, (true, false,
// true) sends "eea" as "1", "ad_personalization" as "0" and "ad_user_data" as "1", all under
// "google_dma".
void RuntimeSDKManager::AdjustSetDMA(bool arg1, bool arg2, bool arg3) {
  Attribution().TrackThirdPartySharing(
      {.granularOptions = {
           {"google_dma", {{"eea", Flag(arg1)}, {"ad_personalization", Flag(arg2)}, {"ad_user_data", Flag(arg3)}}}}});
}

void RuntimeSDKManager::AddGlobalCallbackParameter(const std::string& key, const std::optional<std::string>& value) {
  if (value && !value->empty()) {
    Attribution().AddGlobalCallbackParameter(key, *value);
  } else {
    Attribution().RemoveGlobalCallbackParameter(key);
  }
}

void RuntimeSDKManager::RemoveGlobalCallbackParameters() { Attribution().RemoveGlobalCallbackParameters(); }

// Touches the partner set alone. A key that was also added as a callback parameter has to be
// changed or removed there separately.
void RuntimeSDKManager::AddGlobalPartnerParameter(const std::string& key, const std::optional<std::string>& value) {
  if (value && !value->empty()) {
    Attribution().AddGlobalPartnerParameter(key, *value);
  } else {
    Attribution().RemoveGlobalPartnerParameter(key);
  }
}

void RuntimeSDKManager::RemoveGlobalPartnerParameters() { Attribution().RemoveGlobalPartnerParameters(); }

void PostCollectorRecord(const std::optional<StringMap>& header, const std::string& jsonRecordData,
                         OnRequestFinishedDelegate finishedCallback, const std::string& token, const std::string& url) {
  // The headers are built in a copy, so the caller's map is unchanged. The two assignments come
  // after the copy and therefore replace a content type or authorisation that the caller supplied.
  StringMap headers = header.value_or(StringMap());
  headers["Content-Type"] = "application/json";
  headers["Authorization"] = "Splunk " + token;
  HttpNetwork::Instance().SendHttpReq(url, HTTPMethods::Post, std::move(headers), jsonRecordData,
                                      std::move(finishedCallback));
}

std::string RuntimeSDKManager::GetInternalBuildNumber() { return CS_DeviceInfo::Instance().BuildNumber(); }

}  // namespace shell
