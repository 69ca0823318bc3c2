#include "shell/types.h"

#include "engine/http/request.h"
#include "reflect/describe.h"
#include "shell/core/describe_manager.h"
#include "shell/facade/sdk_manager.h"
#include "shell/net/web_request_response.h"

namespace shell {
namespace {

template <class T>
void DescribePlatformInterface(reflect::ClassBuilder<T>& type) {
  using CollectorSend = void (T::*)(const std::optional<StringMap>&, const std::string&, OnRequestFinishedDelegate,
                                    const std::string&, const std::string&);
  type.Method("Update", &T::Update)
      .Method("FirebaseSetUserId", &T::FirebaseSetUserId, "userId")
      .Method("FirebaseSetCustomKey", &T::FirebaseSetCustomKey, "key, value")
      .Method("FirebaseCrashLog", &T::FirebaseCrashLog, "exStr")
      .Method(
          "FirebaseCrashLogException",
          [](T& self, const std::string& ex) { self.FirebaseCrashLogException(base::Error(ex)); }, "ex")
      .Doc("A script gives the exception's message.")
      .Method("FirebaseSetConsent", &T::FirebaseSetConsent, "arg1, arg2, arg3, arg4")
      .Method("InitHelpShift", &T::InitHelpShift)
      .Method("HelpShiftLogin", &T::HelpShiftLogin, "identifier, username, email")
      .Method("CustomHelpShiftShowFaQs", &T::CustomHelpShiftShowFaQs, "tags, metaData")
      .Method("CustomHelpShiftShowConversation", &T::CustomHelpShiftShowConversation, "tags, metaData, prefillText")
      .Method("TrackSimpleEvent", &T::TrackSimpleEvent, "eventToken")
      .Method("TrackRevenueEvent", &T::TrackRevenueEvent, "eventToken, amount, currency, keyValuePairs")
      .Method("TrackCallbackEvent", &T::TrackCallbackEvent, "eventToken, keyValuePairs")
      .Method("TrackPartnerEvent", &T::TrackPartnerEvent, "eventToken, keyValuePairs")
      .Method("AdjustSetDMA", &T::AdjustSetDMA, "arg1, arg2, arg3")
      .Method("AddGlobalCallbackParameter", &T::AddGlobalCallbackParameter, "key, value")
      .Method("RemoveGlobalCallbackParameters", &T::RemoveGlobalCallbackParameters)
      .Method("AddGlobalPartnerParameter", &T::AddGlobalPartnerParameter, "key, value")
      .Method("RemoveGlobalPartnerParameters", &T::RemoveGlobalPartnerParameters)
      .Method("AppleLoginInit", &T::AppleLoginInit)
      .Method("AppleLogin", &T::AppleLogin, "callback")
      .Method("AppleLogout", &T::AppleLogout)
      .Method("IsPlatformSupportedAppleLogin", &T::IsPlatformSupportedAppleLogin)
      .Method("IsAppleLogin", &T::IsAppleLogin)
      .Method("CheckCredentialStatusForUserId", &T::CheckCredentialStatusForUserId, "appleUserId")
      .Method("GetATTrackingStatus", &T::GetATTrackingStatus)
      .Method("RequestATTrackingAuth", &T::RequestATTrackingAuth)
      .Method("SendSplunkRecordV2", static_cast<CollectorSend>(&T::SendSplunkRecordV2),
              "header, jsonRecordData, finishedCallback, token, url")
      .Method("GetStorefrontCountry", &T::GetStorefrontCountry)
      .Method("GetStorefrontId", &T::GetStorefrontId)
      .Method("SetFBATE", &T::SetFBATE, "enable")
      .Method("GetInternalBuildNumber", &T::GetInternalBuildNumber);
}

}  // namespace

void DescribeFacade(reflect::Registry& types) {
  DescribePlatformInterface(types.Class<RuntimeSDKManager>("Pavex.RuntimeSDKManager")
                                .Doc("The device implementation of the platform interface."));

  DescribePlatformInterface(
      DescribeManager<SDKManager>(types, "SDKManager", "The one door to the device and the outside services.")
          .Property("PlatformSDKManager", &SDKManager::PlatformSDKManager)
          .StaticProperty(
              "ReferrerJson", [] { return SDKManager::statics().ReferrerJson; },
              [](std::optional<std::string> json) { SDKManager::statics().ReferrerJson = std::move(json); })
          .Doc("The install referrer's JSON text, or nil.")
          .StaticProperty("firebaseInitialized", [] { return SDKManager::statics().firebaseInitialized; })
          .Method("GetAdid", &SDKManager::GetAdid)
          .Doc("\"\" until the attribution service has answered.")
          .Method("GetAdidCallback", &SDKManager::GetAdidCallback, "callback")
          .Method("GetUUID", &SDKManager::GetUUID)
          .Method("HasPackage", &SDKManager::HasPackage, "pageName")
          .Method("FirebaseLogEvent", &SDKManager::FirebaseLogEvent, "eventName, paramName, paramValue")
          .Defaults(std::optional<std::string>(), "")
          .Method("EndConnectGPInstallReferrer", &SDKManager::EndConnectGPInstallReferrer));
}

}  // namespace shell
