// The platform interface: every service of the device and the outside SDKs that the facade passes on, in slot order.
// `SDKManager` implements it by handing each call to the device implementation, `RuntimeSDKManager`.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>

#include "base/callback.h"
#include "shell/net/http_methods.h"

namespace shell {

using StringMap = HeaderTable;
// (user id, authorisation code, sign-in JSON text).
using AppleLoginCallback = base::Callback<void(const std::string&, const std::string&, const std::string&)>;

class ISDKManager {
 public:
  virtual void Update() = 0;
  virtual void FirebaseSetUserId(const std::string& userId) = 0;
  virtual void FirebaseSetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void FirebaseCrashLog(const std::string& exStr) = 0;
  virtual void FirebaseCrashLogException(const std::exception& ex) = 0;
  virtual void FirebaseSetConsent(bool arg1, bool arg2, bool arg3, bool arg4) = 0;
  virtual void InitHelpShift() = 0;
  virtual void HelpShiftLogin(const std::string& identifier, const std::string& username, const std::string& email) = 0;
  virtual void CustomHelpShiftShowFaQs(const std::string& tags, const std::optional<StringMap>& metaData) = 0;
  virtual void CustomHelpShiftShowConversation(const std::string& tags, const std::optional<StringMap>& metaData,
                                               const std::optional<std::string>& prefillText) = 0;
  virtual void TrackSimpleEvent(const std::string& eventToken) = 0;
  virtual void TrackRevenueEvent(const std::string& eventToken, double amount, const std::string& currency,
                                 const std::optional<StringMap>& keyValuePairs) = 0;
  virtual void TrackCallbackEvent(const std::string& eventToken, const std::optional<StringMap>& keyValuePairs) = 0;
  virtual void TrackPartnerEvent(const std::string& eventToken, const std::optional<StringMap>& keyValuePairs) = 0;
  virtual void AdjustSetDMA(bool arg1, bool arg2, bool arg3) = 0;
  virtual void AddGlobalCallbackParameter(const std::string& key, const std::optional<std::string>& value) = 0;
  virtual void RemoveGlobalCallbackParameters() = 0;
  virtual void AddGlobalPartnerParameter(const std::string& key, const std::optional<std::string>& value) = 0;
  virtual void RemoveGlobalPartnerParameters() = 0;
  virtual void AppleLoginInit() = 0;
  virtual void AppleLogin(AppleLoginCallback callback) = 0;
  virtual void AppleLogout() = 0;
  virtual bool IsPlatformSupportedAppleLogin() = 0;
  virtual bool IsAppleLogin() = 0;
  virtual void CheckCredentialStatusForUserId(const std::string& appleUserId) = 0;
  virtual int32_t GetATTrackingStatus() = 0;
  virtual void RequestATTrackingAuth() = 0;
  virtual void SendSplunkRecordV2(const std::optional<StringMap>& header, const std::string& jsonRecordData,
                                  OnRequestFinishedDelegate finishedCallback, const std::string& token,
                                  const std::string& url) = 0;
  virtual std::string GetStorefrontCountry() = 0;
  virtual std::string GetStorefrontId() = 0;
  virtual void SetFBATE(bool enable) = 0;
  virtual std::string GetInternalBuildNumber() = 0;

 protected:
  ~ISDKManager() = default;
};

}  // namespace shell
