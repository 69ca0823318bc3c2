// The device implementation of the platform interface: it talks to the crash-reporting, analytics, help-desk,
// attribution and sign-in SDKs and to the shell's HTTP helper. `SDKManager` makes the one instance and sends it every
// call. Sign-in with Apple and tracking transparency do nothing where the platform lacks them, as Android does.
// Main thread only.
#pragma once

#include <memory>

#include "platform/apple_sign_in.h"
#include "platform/help_desk.h"
#include "reflect/object.h"
#include "shell/facade/isdk_manager.h"

namespace shell {

// The help desk's screens take their tags as a list, from a text split at every comma.
platform::HelpDesk::Config HelpDeskTags(const std::string& tags);

// The event-collector POST: `header`, or a new map, with the collector's content type and authorisation.
void PostCollectorRecord(const std::optional<StringMap>& header, const std::string& jsonRecordData,
                         OnRequestFinishedDelegate finishedCallback, const std::string& token, const std::string& url);

// The sign-in's JSON object text: "userId", "email" and "fullName", in that order.
std::string SignInJson(const std::string& userId, const std::string& email, const std::string& fullName);

class RuntimeSDKManager final : public reflect::Object, public ISDKManager {
 public:
  // Where the signed-in Apple user id is kept between runs.
  static constexpr const char* kAppleUserIdKey = "PL_APPLE_USER_ID";

  RuntimeSDKManager();

  // Steps the sign-in manager, which answers from there.
  void Update() override;

  // Crash reports and analytics consent; an empty id or line does nothing.
  void FirebaseSetUserId(const std::string& userId) override;
  void FirebaseSetCustomKey(const std::string& key, const std::string& value) override;
  void FirebaseCrashLog(const std::string& exStr) override;
  void FirebaseCrashLogException(const std::exception& ex) override;
  // Ad storage, analytics storage, ad user data, ad personalisation: true grants, false denies.
  void FirebaseSetConsent(bool arg1, bool arg2, bool arg3, bool arg4) override;

  // The help desk.
  void InitHelpShift() override;
  void HelpShiftLogin(const std::string& identifier, const std::string& username, const std::string& email) override;
  void CustomHelpShiftShowFaQs(const std::string& tags, const std::optional<StringMap>& metaData) override;
  void CustomHelpShiftShowConversation(const std::string& tags, const std::optional<StringMap>& metaData,
                                       const std::optional<std::string>& prefillText) override;

  // Attribution events and parameters. A map's pairs go in the map's order.
  void TrackSimpleEvent(const std::string& eventToken) override;
  void TrackRevenueEvent(const std::string& eventToken, double amount, const std::string& currency,
                         const std::optional<StringMap>& keyValuePairs) override;
  void TrackCallbackEvent(const std::string& eventToken, const std::optional<StringMap>& keyValuePairs) override;
  void TrackPartnerEvent(const std::string& eventToken, const std::optional<StringMap>& keyValuePairs) override;
  void AdjustSetDMA(bool arg1, bool arg2, bool arg3) override;
  // An empty or absent value removes the key.
  void AddGlobalCallbackParameter(const std::string& key, const std::optional<std::string>& value) override;
  void RemoveGlobalCallbackParameters() override;
  void AddGlobalPartnerParameter(const std::string& key, const std::optional<std::string>& value) override;
  void RemoveGlobalPartnerParameters() override;

  // Sign-in with Apple (runtime_sdk_manager_sign_in.cpp).
  void AppleLoginInit() override;
  void AppleLogin(AppleLoginCallback callback) override;
  void AppleLogout() override;
  bool IsPlatformSupportedAppleLogin() override;
  bool IsAppleLogin() override { return _isAppleLogined; }
  void CheckCredentialStatusForUserId(const std::string& appleUserId) override;

  int32_t GetATTrackingStatus() override { return 0; }
  void RequestATTrackingAuth() override {}

  void SendSplunkRecordV2(const std::optional<StringMap>& header, const std::string& jsonRecordData,
                          OnRequestFinishedDelegate finishedCallback, const std::string& token,
                          const std::string& url) override {
    PostCollectorRecord(header, jsonRecordData, std::move(finishedCallback), token, url);
  }

  std::string GetStorefrontCountry() override { return {}; }
  std::string GetStorefrontId() override { return {}; }
  void SetFBATE(bool /*enable*/) override {}
  std::string GetInternalBuildNumber() override;

 private:
  std::shared_ptr<platform::AppleSignInManager> _signInManager;  // Only where the platform has sign-in with Apple.
  bool _isAppleLogined = false;
  platform::HelpDesk& _helpshiftSdk;
};

}  // namespace shell
