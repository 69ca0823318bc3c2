// The provider's side of consent: asked before the SDK starts, then again whenever Lua asks.
#include "base/format.h"
#include "shell/ads/admob_ad_provider.h"

namespace shell {
namespace {

using Status = platform::Consent::Status;
using ConsentError = std::optional<std::string>;

constexpr const char* kGiven = "用户同意已获得";
constexpr const char* kNotGiven = "用户未同意";

// `Unknown` leaves the switch for the shared return, which also catches a number outside the enum.
std::string_view StatusName(Status status) {
  switch (status) {
    case Status::NotRequired: return "NotRequired";
    case Status::Required: return "Required";
    case Status::Obtained: return "Obtained";
    case Status::Unknown: break;
  }
  return "Unknown";
}

}  // namespace

// False until the SDK has started, whatever the consent service says. With consent switched off in
// the config the service is not asked.
bool AdMobAdProvider::CanRequestAds() const {
  if (!_isInitialized) return false;
  return !_config->EnableConsent || _consent.CanRequestAds();
}

// The enum's own numbers are passed on, so they must stay those that `IAdProvider` lists.
int AdMobAdProvider::GetConsentStatus() const { return static_cast<int>(_consent.ConsentStatus()); }

bool AdMobAdProvider::IsConsentFormAvailable() const { return _consent.IsConsentFormAvailable(); }

// `then` runs on the main thread after a failed update too, so each caller has to look at the
// error first.
void AdMobAdProvider::UpdateConsent(base::Callback<void(AdMobAdProvider&, const ConsentError&)> then) {
  const platform::Consent::RequestParameters parameters{.tagForUnderAgeOfConsent = _config->TagForUnderAgeOfConsent,
                                                        .debugGeography = VideoAdConfig::DebugGeography,
                                                        .testDeviceHashedIds = _config->TestDeviceIds};
  _consent.Update(
      parameters, OnMainThread<const ConsentError&>([then](AdMobAdProvider& self, const ConsentError& error) {
        engine::Log::Info(base::Format("@kro [AdMobMobileAdProvider] ConsentInformation.Update，状态: {0} {1}",
                                       StatusName(self._consent.ConsentStatus()), error.value_or("")));
        then(self, error);
      }));
}

// Three ways lead to one `InitializeSdk`: an error, consent already there, or a form. Even a
// refusal or an error starts the SDK; `LoadRdAd` still checks the consent before each request.
void AdMobAdProvider::GatherConsent() {
  UpdateConsent([](AdMobAdProvider& self, const ConsentError& error) {
    if (error) {
      self.ConsentFailed(*error);
    } else if (self._consent.CanRequestAds()) {
      self._consentGathered = true;
      Raise(self.OnGatherConsent, 1, kGiven);
      Raise(self.OnConsentStatusChanged, true);
    } else {
      // The return skips the `InitializeSdk` at the end, because the form's answer makes that call
      // itself; otherwise the SDK would be started twice.
      return self._consent.LoadAndShowConsentFormIfRequired(
          self.OnMainThread<const ConsentError&>([](AdMobAdProvider& asked, const ConsentError& formError) {
            if (formError) {
              asked.ConsentFailed(*formError);
            } else {
              // The argument is evaluated first, so `OnGatherConsent` goes out before
              // `OnConsentStatusChanged`.
              Raise(asked.OnConsentStatusChanged, asked.ConsentAnswered());
            }
            asked.InitializeSdk();
          }));
    }
    self.InitializeSdk();
  });
}

// Raises the failure on both events and leaves `_consentGathered` as it was.
void AdMobAdProvider::ConsentFailed(const std::string& message) {
  Raise(OnGatherConsent, 0, message);
  Raise(OnConsentError, message);
}

bool AdMobAdProvider::ConsentAnswered() {
  _consentGathered = _consent.CanRequestAds();
  Raise(OnGatherConsent, _consentGathered ? 1 : 0, _consentGathered ? kGiven : kNotGiven);
  return _consentGathered;
}

void AdMobAdProvider::ShowPrivacyOptionsForm(ConsentFormDone onComplete) {
  if (!_isInitialized) return onComplete("提供者未初始化");
  // Read before the form opens, to compare with the answer: true before and false after raises
  // `OnConsentStatusChanged`, while an unchanged answer raises only `OnGatherConsent`.
  const bool before = _consent.CanRequestAds();
  _consent.ShowPrivacyOptionsForm(
      OnMainThread<const ConsentError&>([before, onComplete](AdMobAdProvider& self, const ConsentError& error) {
        if (error) {
          self.ConsentFailed(*error);
          // On either path `onComplete` comes after the events, so its caller sees listeners
          // already told.
          return onComplete(error);
        }
        const bool now = self.ConsentAnswered();
        if (now != before) Raise(self.OnConsentStatusChanged, now);
        onComplete(std::nullopt);
      }));
}

// Clears the service's state and the provider's flag first, then raises both events before
// returning.
void AdMobAdProvider::ResetConsentInformation() {
  _consent.Reset();
  _consentGathered = false;
  Raise(OnGatherConsent, 0, "同意信息已重置");
  Raise(OnConsentStatusChanged, false);
}

// Unlike the form, this raises the status event even when the answer has not changed, and it does
// not start the SDK.
void AdMobAdProvider::UpdateConsentInformation() {
  UpdateConsent([](AdMobAdProvider& self, const ConsentError& error) {
    if (error) return self.ConsentFailed(*error);
    const bool canRequestAds = self._consent.CanRequestAds();
    Raise(self.OnGatherConsent, canRequestAds ? 1 : 0, "UpdateConsentInformation");
    Raise(self.OnConsentStatusChanged, canRequestAds);
  });
}

}  // namespace shell
