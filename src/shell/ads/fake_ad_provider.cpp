/*
 * Plays a whole ad without keeping any state: each event is raised inside the call that causes it,
 * so listeners must be attached before `Initialize`, `LoadRdAd` or `ShowRdAd`.
 */
#include "shell/ads/fake_ad_provider.h"

namespace shell {

void FakeAdProvider::Initialize(const std::shared_ptr<reflect::Object>& /*config*/) {
  // The qualified name is needed because this class's own `Raise` hides the base template.
  IAdProvider::Raise(OnInitialized, true, "编辑器模式：Fake初始化成功");
}

void FakeAdProvider::LoadRdAd(const Unit& adUnitId, const std::optional<std::string>& customData) {
  // The custom data comes back as the record's message.
  Raise(OnAdLoaded, adUnitId, customData);
}

void FakeAdProvider::ShowRdAd(const Unit& adUnitId) {
  Raise(OnAdFullScreenContentOpened, adUnitId);
  Raise(OnAdImpressionRecorded, adUnitId);
  Raise(OnAdPaid, adUnitId, "AdValue: CurrencyCode=Fake USD, Value=0.01",
        std::make_shared<MobileAdReward>("Fake USD", 0.01f, 0));
  Raise(OnAdEarned, adUnitId, "Reward: Type=FakeReward, Amount=10", std::make_shared<MobileAdReward>("Coins", 10.0f));
  Raise(OnAdClosed, adUnitId);
}

void FakeAdProvider::Raise(const MobileAdEvent& event, const Unit& adUnitId, std::optional<std::string> message,
                           std::shared_ptr<MobileAdReward> reward) {
  if (event.empty()) return;
  // An absent unit becomes an empty id, not the default unit.
  const auto record = std::make_shared<MobileAdEventArgs>(adUnitId.value_or(""), std::move(message), std::move(reward));
  IAdProvider::Raise(event, *this, *record);
}

}  // namespace shell
