#include "desktop/consent.h"

#include "desktop/sdk_answer.h"
#include "desktop/sdk_call.h"
#include "engine/system/main_thread.h"

namespace desktop {

void DesktopConsent::Update(const RequestParameters& parameters, Answer answer) {
  const auto failure = Journal::Record(kName, "Update", parameters.tagForUnderAgeOfConsent, parameters.debugGeography,
                                       parameters.testDeviceHashedIds);
  if (failure) return Reply(std::move(answer), FailureText(kName, "Update", *failure));
  if (_status == Status::Unknown) _status = Status::Required;
  Reply(std::move(answer), std::nullopt);
}

bool DesktopConsent::CanRequestAds() const { return _status == Status::Obtained || _status == Status::NotRequired; }

void DesktopConsent::LoadAndShowConsentFormIfRequired(Answer dismissed) {
  AskPlayer("LoadAndShowConsentFormIfRequired", _status == Status::Required, std::move(dismissed));
}

void DesktopConsent::ShowPrivacyOptionsForm(Answer dismissed) {
  AskPlayer("ShowPrivacyOptionsForm", true, std::move(dismissed));
}

void DesktopConsent::Reset() {
  EnterSdk(kName, "Reset");
  _status = Status::Unknown;
}

void DesktopConsent::AskPlayer(std::string_view method, bool showsForm, Answer dismissed) {
  if (const auto failure = Journal::Record(kName, method)) {
    return Reply(std::move(dismissed), FailureText(kName, method, *failure));
  }
  if (showsForm) _status = _playerGivesConsent ? Status::Obtained : Status::Required;
  Reply(std::move(dismissed), std::nullopt);
}

void DesktopConsent::Reply(Answer answer, std::optional<std::string> error) {
  auto reply = [answer = std::move(answer), error = std::move(error)] { answer(error); };
  if (_offMainThread) {
    _thread.Post(std::move(reply));
  } else {
    engine::MainThread::Post(std::move(reply));
  }
}

}  // namespace desktop
