// The platform interface for runs inside the engine's editor: fixed answers, a sign-in that always gives the same
// test player, and collector sends under the editor's own token. Main thread only.
#pragma once

#include "reflect/object.h"
#include "shell/facade/isdk_manager.h"

namespace shell {

class EditorSDKManager final : public reflect::Object, public ISDKManager {
 public:
  static constexpr const char* kUserId = "1000001";
  static constexpr const char* kAuthorizationCode = "editor.auth.0";

  void Update() override {}
  void FirebaseSetUserId(const std::string& /*userId*/) override {}
  void FirebaseSetCustomKey(const std::string& /*key*/, const std::string& /*value*/) override {}
  void FirebaseCrashLog(const std::string& /*exStr*/) override {}
  void FirebaseCrashLogException(const std::exception& /*ex*/) override {}
  void FirebaseSetConsent(bool /*arg1*/, bool /*arg2*/, bool /*arg3*/, bool /*arg4*/) override {}
  void InitHelpShift() override {}
  void HelpShiftLogin(const std::string& /*identifier*/, const std::string& /*username*/,
                      const std::string& /*email*/) override {}
  void CustomHelpShiftShowFaQs(const std::string& /*tags*/, const std::optional<StringMap>& /*metaData*/) override {}
  void CustomHelpShiftShowConversation(const std::string& /*tags*/, const std::optional<StringMap>& /*metaData*/,
                                       const std::optional<std::string>& /*prefillText*/) override {}
  void TrackSimpleEvent(const std::string& /*eventToken*/) override {}
  void TrackRevenueEvent(const std::string& /*eventToken*/, double /*amount*/, const std::string& /*currency*/,
                         const std::optional<StringMap>& /*keyValuePairs*/) override {}
  void TrackCallbackEvent(const std::string& /*eventToken*/,
                          const std::optional<StringMap>& /*keyValuePairs*/) override {}
  void TrackPartnerEvent(const std::string& /*eventToken*/,
                         const std::optional<StringMap>& /*keyValuePairs*/) override {}
  void AdjustSetDMA(bool /*arg1*/, bool /*arg2*/, bool /*arg3*/) override {}
  void AddGlobalCallbackParameter(const std::string& /*key*/, const std::optional<std::string>& /*value*/) override {}
  void RemoveGlobalCallbackParameters() override {}
  void AddGlobalPartnerParameter(const std::string& /*key*/, const std::optional<std::string>& /*value*/) override {}
  void RemoveGlobalPartnerParameters() override {}

  void AppleLoginInit() override {}
  // Calls back at once.
  void AppleLogin(AppleLoginCallback callback) override;
  void AppleLogout() override {}
  bool IsPlatformSupportedAppleLogin() override { return false; }
  bool IsAppleLogin() override { return false; }
  void CheckCredentialStatusForUserId(const std::string& /*appleUserId*/) override {}
  int32_t GetATTrackingStatus() override { return 0; }
  void RequestATTrackingAuth() override {}

  // Authorises with the editor's collector token, whatever `token` says.
  void SendSplunkRecordV2(const std::optional<StringMap>& header, const std::string& jsonRecordData,
                          OnRequestFinishedDelegate finishedCallback, const std::string& token,
                          const std::string& url) override;

  std::string GetStorefrontCountry() override { return {}; }
  std::string GetStorefrontId() override { return {}; }
  void SetFBATE(bool enable) override;
  std::string GetInternalBuildNumber() override { return "0"; }
};

}  // namespace shell
