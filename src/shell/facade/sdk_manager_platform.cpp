// The platform interface of the facade: each call goes to the device implementation, and those of crash reporting
// and consent only once the analytics service is ready.
#include "shell/facade/sdk_manager.h"

namespace shell {
namespace {

bool AnalyticsReady() { return SDKManager::statics().firebaseInitialized; }

}  // namespace

void SDKManager::Update() { _sdkManager->Update(); }

void SDKManager::FirebaseSetUserId(const std::string& userId) {
  if (AnalyticsReady()) _sdkManager->FirebaseSetUserId(userId);
}

void SDKManager::FirebaseSetCustomKey(const std::string& key, const std::string& value) {
  if (AnalyticsReady()) _sdkManager->FirebaseSetCustomKey(key, value);
}

void SDKManager::FirebaseCrashLog(const std::string& exStr) {
  if (AnalyticsReady()) _sdkManager->FirebaseCrashLog(exStr);
}

void SDKManager::FirebaseCrashLogException(const std::exception& ex) {
  if (AnalyticsReady()) _sdkManager->FirebaseCrashLogException(ex);
}

void SDKManager::FirebaseSetConsent(bool arg1, bool arg2, bool arg3, bool arg4) {
  if (AnalyticsReady()) _sdkManager->FirebaseSetConsent(arg1, arg2, arg3, arg4);
}

void SDKManager::InitHelpShift() { _sdkManager->InitHelpShift(); }

void SDKManager::HelpShiftLogin(const std::string& identifier, const std::string& username, const std::string& email) {
  _sdkManager->HelpShiftLogin(identifier, username, email);
}

void SDKManager::CustomHelpShiftShowFaQs(const std::string& tags, const std::optional<StringMap>& metaData) {
  _sdkManager->CustomHelpShiftShowFaQs(tags, metaData);
}

void SDKManager::CustomHelpShiftShowConversation(const std::string& tags, const std::optional<StringMap>& metaData,
                                                 const std::optional<std::string>& prefillText) {
  _sdkManager->CustomHelpShiftShowConversation(tags, metaData, prefillText);
}

void SDKManager::TrackSimpleEvent(const std::string& eventToken) { _sdkManager->TrackSimpleEvent(eventToken); }

void SDKManager::TrackRevenueEvent(const std::string& eventToken, double amount, const std::string& currency,
                                   const std::optional<StringMap>& keyValuePairs) {
  _sdkManager->TrackRevenueEvent(eventToken, amount, currency, keyValuePairs);
}

void SDKManager::TrackCallbackEvent(const std::string& eventToken, const std::optional<StringMap>& keyValuePairs) {
  _sdkManager->TrackCallbackEvent(eventToken, keyValuePairs);
}

void SDKManager::TrackPartnerEvent(const std::string& eventToken, const std::optional<StringMap>& keyValuePairs) {
  _sdkManager->TrackPartnerEvent(eventToken, keyValuePairs);
}

void SDKManager::AdjustSetDMA(bool arg1, bool arg2, bool arg3) { _sdkManager->AdjustSetDMA(arg1, arg2, arg3); }

void SDKManager::AddGlobalCallbackParameter(const std::string& key, const std::optional<std::string>& value) {
  _sdkManager->AddGlobalCallbackParameter(key, value);
}

void SDKManager::RemoveGlobalCallbackParameters() { _sdkManager->RemoveGlobalCallbackParameters(); }

void SDKManager::AddGlobalPartnerParameter(const std::string& key, const std::optional<std::string>& value) {
  _sdkManager->AddGlobalPartnerParameter(key, value);
}

void SDKManager::RemoveGlobalPartnerParameters() { _sdkManager->RemoveGlobalPartnerParameters(); }

void SDKManager::AppleLoginInit() { _sdkManager->AppleLoginInit(); }

void SDKManager::AppleLogin(AppleLoginCallback callback) { _sdkManager->AppleLogin(std::move(callback)); }

void SDKManager::AppleLogout() { _sdkManager->AppleLogout(); }

bool SDKManager::IsPlatformSupportedAppleLogin() { return _sdkManager->IsPlatformSupportedAppleLogin(); }

bool SDKManager::IsAppleLogin() { return _sdkManager->IsAppleLogin(); }

void SDKManager::CheckCredentialStatusForUserId(const std::string& appleUserId) {
  _sdkManager->CheckCredentialStatusForUserId(appleUserId);
}

int32_t SDKManager::GetATTrackingStatus() { return _sdkManager->GetATTrackingStatus(); }

void SDKManager::RequestATTrackingAuth() { _sdkManager->RequestATTrackingAuth(); }

std::string SDKManager::GetStorefrontCountry() { return _sdkManager->GetStorefrontCountry(); }

std::string SDKManager::GetStorefrontId() { return _sdkManager->GetStorefrontId(); }

void SDKManager::SetFBATE(bool enable) { _sdkManager->SetFBATE(enable); }

std::string SDKManager::GetInternalBuildNumber() { return _sdkManager->GetInternalBuildNumber(); }

}  // namespace shell
