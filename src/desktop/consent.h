// The desktop's stand-in for the consent service. The player's region asks for consent; the player answers each form
// as the device's control says, giving consent or refusing it. Commands are journalled under "Consent" and answer in a
// later frame, with an error when they are told to fail; queries are answered from state.
#pragma once

#include "desktop/answer_thread.h"
#include "platform/consent.h"

namespace desktop {

class DesktopConsent final : public platform::Consent {
 public:
  static constexpr std::string_view kName = "Consent";

  // Set by the device's controls on the main thread.
  void SetPlayerGivesConsent(bool gives) { _playerGivesConsent = gives; }
  void SetAnswersOffMainThread(bool on) { _offMainThread = on; }

  void Update(const RequestParameters& parameters, Answer answer) override;
  bool CanRequestAds() const override;
  Status ConsentStatus() const override { return _status; }
  bool IsConsentFormAvailable() const override { return _status != Status::Unknown; }
  void LoadAndShowConsentFormIfRequired(Answer dismissed) override;
  void ShowPrivacyOptionsForm(Answer dismissed) override;
  void Reset() override;

 private:
  // The player answers the form, if there is one to show, unless the call is told to fail.
  void AskPlayer(std::string_view method, bool showsForm, Answer dismissed);
  void Reply(Answer answer, std::optional<std::string> error);

  Status _status = Status::Unknown;
  bool _playerGivesConsent = true;
  bool _offMainThread = false;
  AnswerThread _thread;  // Last, so that it stops before what its answers may reach.
};

}  // namespace desktop
