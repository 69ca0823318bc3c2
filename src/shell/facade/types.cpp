#include "shell/types.h"

#include "engine/http/request.h"
#include "reflect/describe.h"
#include "shell/core/describe_manager.h"
#include "shell/facade/editor_sdk_manager.h"
#include "shell/facade/runtime_sdk_manager.h"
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

void DescribeAttribution(reflect::ClassBuilder<SDKManager>& type) {
  type.Method("InitAdjust", &SDKManager::InitAdjust, "appToken, environment, logLevel")
      .Doc("Starts the attribution service: environment 0 sandbox, 1 production; log level 1 verbose to 7 suppress.")
      .Method("GetAdjustAttribution", &SDKManager::GetAdjustAttribution)
      .Doc("The cached record, or nil while the service has not answered.")
      .Method("GetAdjustAttrCallback", &SDKManager::GetAdjustAttrCallback, "callback")
      .Method("AddAdjustAttrChangedListener", &SDKManager::AddAdjustAttrChangedListener, "callback")
      .Method("AttributionChangedCallback", &SDKManager::AttributionChangedCallback, "attributionData")
      .Method("LogCallBack", &SDKManager::LogCallBack, "msg")
      .Method("GetGoogleAdId", &SDKManager::GetGoogleAdId, "onDeviceIdsRead")
      .Method("GetIdfa", &SDKManager::GetIdfa)
      .Method("GetIdfaCallback", &SDKManager::GetIdfaCallback, "callback");
}

void DescribePushAndAnalytics(reflect::ClassBuilder<SDKManager>& type) {
  type.Method("RegisterFCMListener", &SDKManager::RegisterFCMListener)
      .Method("UnRegisterFCMListener", &SDKManager::UnRegisterFCMListener)
      .Method("FirebaseLogLogin", &SDKManager::FirebaseLogLogin)
      .Method("FirebaseLogSignUpFb", &SDKManager::FirebaseLogSignUpFb);
}

void DescribeDeviceFacts(reflect::ClassBuilder<SDKManager>& type) {
  type.Method("QuitApp", &SDKManager::QuitApp)
      .Method("GetStoreChannelId", &SDKManager::GetStoreChannelId)
      .Method("GetStoreChannelName", &SDKManager::GetStoreChannelName)
      .Method("IsAmazon", &SDKManager::IsAmazon)
      .Method("GetTotalDiskSpace", &SDKManager::GetTotalDiskSpace)
      .Method("GetFreeDiskSpace", &SDKManager::GetFreeDiskSpace)
      .Method("GetUsedMemory", &SDKManager::GetUsedMemory)
      .Doc("In MB.")
      .Method("GetIMEI", &SDKManager::GetIMEI)
      .Method("DebugString", &SDKManager::DebugString, "str")
      .Method("DebugInt", &SDKManager::DebugInt, "num")
      .Method("DebugBoolean", &SDKManager::DebugBoolean, "isOn")
      .Method("FetchAgeSignalData", &SDKManager::FetchAgeSignalData, "isTestMode, testOption")
      .Method("GetAgeSignalData", &SDKManager::GetAgeSignalData)
      .Method("HalvaneOpenUrl", &SDKManager::HalvaneOpenUrl, "url")
      .Method("SupportAstc", &SDKManager::SupportAstc, "format")
      .Method("CopyToClipboard", &SDKManager::CopyToClipboard, "copy")
      .Method("SetGpuTimeSlice", &SDKManager::SetGpuTimeSlice, "ms")
      .Doc("The engine's budget for handing textures to the GPU, in milliseconds a frame.")
      .Method("ClearActiveParticles", &SDKManager::ClearActiveParticles)
      .Method("GetKeyBoardHeight", &SDKManager::GetKeyBoardHeight)
      .Doc("In pixels; 0 without a soft keyboard.")
      .Method("CaptureCamera", &SDKManager::CaptureCamera, "camera, size, rect")
      .Doc("A new texture of the rectangle, in pixels from the bottom left, of what the camera draws at this size.")
      .Method("SaveTexture", &SDKManager::SaveTexture, "texture, filePath")
      .Doc("As PNG, replacing the file.")
      .Method("InitializeAudioConfigChanged", &SDKManager::InitializeAudioConfigChanged, "callBack")
      .Doc("The callback hears whether another sound device took over.")
      .Method("RemoveAudioConfigEvent", &SDKManager::RemoveAudioConfigEvent);
}

void DescribeSharing(reflect::ClassBuilder<SDKManager>& type) {
  type.Method("SetShareCallBack", &SDKManager::SetShareCallBack, "callback")
      .Doc("The callback takes the result (0 unknown, 1 shared, 2 not shared) and the app shared to.")
      .Method("ShareUrl", &SDKManager::ShareUrl, "url")
      .Method("ShareImage", &SDKManager::ShareImage, "filePath, url, target, text")
      .Doc("Only to the app with the package name `target`, when that is installed.");
}

void DescribeInertMembers(reflect::ClassBuilder<SDKManager>& type) {
  type.Method("RestorePurchases", &SDKManager::RestorePurchases)
      .Method("InitAptoideSecret", &SDKManager::InitAptoideSecret, "signature")
      .Method("InitAptoideCallbackDomain", &SDKManager::InitAptoideCallbackDomain, "url")
      .Method("HandlePurchaseResult", &SDKManager::HandlePurchaseResult, "resultJson")
      .Method("ConnectGPInstallReferrer", &SDKManager::ConnectGPInstallReferrer)
      .Method("SendConsumeItemToUwp", &SDKManager::SendConsumeItemToUwp, "productid")
      .Method("SendTokenToUWP", &SDKManager::SendTokenToUWP, "token, userid, tokentts, callback");
}

}  // namespace

void DescribeFacade(reflect::Registry& types) {
  using platform::AttributionRecord;
  types.Record<AttributionRecord>("Adjust.AdjustAttribution")
      .Doc("Where the install came from, as the attribution service tells.")
      .Field("trackerToken", &AttributionRecord::trackerToken)
      .Field("trackerName", &AttributionRecord::trackerName)
      .Field("network", &AttributionRecord::network)
      .Field("campaign", &AttributionRecord::campaign)
      .Field("adgroup", &AttributionRecord::adgroup)
      .Field("creative", &AttributionRecord::creative)
      .Field("clickLabel", &AttributionRecord::clickLabel)
      .Field("adid", &AttributionRecord::adid)
      .Field("costType", &AttributionRecord::costType)
      .Field("costAmount", &AttributionRecord::costAmount)
      .Field("costCurrency", &AttributionRecord::costCurrency)
      .Field("fbInstallReferrer", &AttributionRecord::fbInstallReferrer);

  DescribePlatformInterface(types.Class<RuntimeSDKManager>("Pavex.RuntimeSDKManager")
                                .Doc("The device implementation of the platform interface."));
  DescribePlatformInterface(types.Class<EditorSDKManager>("Pavex.EditorSDKManager")
                                .Doc("The platform interface of runs in the editor: fixed answers.")
                                .Constructor());

  auto type = DescribeManager<SDKManager>(types, "SDKManager", "The one door to the device and the outside services.");
  DescribePlatformInterface(type);
  DescribeAttribution(type);
  DescribePushAndAnalytics(type);
  DescribeDeviceFacts(type);
  DescribeSharing(type);
  DescribeInertMembers(type);
  type.Property("PlatformSDKManager",
                [](const SDKManager& self) -> reflect::Object& {
                  return dynamic_cast<reflect::Object&>(self.PlatformSDKManager());
                })
      .Doc("The device implementation, or the editor's.")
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
      .Method("EndConnectGPInstallReferrer", &SDKManager::EndConnectGPInstallReferrer);
}

}  // namespace shell
