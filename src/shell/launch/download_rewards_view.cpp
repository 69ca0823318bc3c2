/*
 * Turns taps on the launch screen's coin button into a stored coin total and a short effect.
 * Creation looks up the parts and binds the button, enabling reads the total back and picks the
 * pictures for the language, and the download size decides whether the view shows at all. A tap
 * then runs in a fixed order: animation, draw, saving, and only then the effect, which takes a
 * copy from the pool and hands it back a second later. The parts are held by handles that may be
 * empty, so each use tests its own.
 */
#include "shell/launch/download_rewards_view.h"

#include "base/format.h"
#include "engine/system/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/core/app_const.h"
#include "shell/localization/localization_manager.h"
#include "shell/ui/multi_image.h"

namespace shell {
namespace {

using engine::SceneObject;
using engine::Transform;

constexpr int kRichUntil = 500'000;  // From this total on, a tap adds a single coin.
constexpr int kCoins = 1'200;
constexpr int kBigWin = 12'000;

// An empty parent and a path without an object both give null, so callers need a single test.
SceneObject* ChildObject(const Handle<Transform>& parent, const char* path) {
  Transform* found = parent ? parent->Find(path) : nullptr;
  return found ? &found->sceneObject() : nullptr;
}

}  // namespace

void UIDownloadRewardsView::OnCreate() {
  addCoinRandom.seed(std::random_device()());
  waiting_download_rewards = transform().Find("waiting_download_rewards");
  // The handles below then stay empty, and the later methods turn into partial or empty steps
  // through their own tests.
  if (!waiting_download_rewards) return;

  if (SceneObject* button = ChildObject(waiting_download_rewards, "tapcoins")) {
    if (button->transform().childCount() > 0) {
      if (Transform* flag = button->transform().Find("flag")) {
        tapAnimation = flag->sceneObject().GetComponent<engine::SkeletalGraphic>();
      }
    }
    if (auto* clicks = button->GetComponent<engine::Button>()) {
      // Handlers already on the button are dropped first, so one tap counts once.
      clicks->onClick.Clear();
      // The handler holds a handle, not `this`, because the button may outlive the view.
      clicks->onClick.Add([view = Handle<UIDownloadRewardsView>(this)] {
        if (view) view->OnCoinsTap();
      });
    }
  }
  if (SceneObject* total = ChildObject(waiting_download_rewards, "bg/coin")) {
    txt_totalCoin = total->GetComponent<engine::Text>();
  }
  if (SceneObject* effects = ChildObject(waiting_download_rewards, "add_coins_efx")) {
    trans_addcoin_p = effects->transform();
    if (effects->transform().childCount() > 0) _addcoin = ChildObject(trans_addcoin_p, "coin_add");
  }
  ShowTotalPanel(false);
}

void UIDownloadRewardsView::OnEnable() {
  const std::string language = LocalizationManager::Instance().GetLocalZone();
  // Read again at each enabling, so the total follows what is stored and not what this object last
  // held.
  totalCoins = engine::Preferences::GetInt(AppConst::SP_WAITING_DOWNLOAD_REWARD_COINS, 0);
  for (const char* path : {"tap", "bg/total"}) {
    SceneObject* object = ChildObject(waiting_download_rewards, path);
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    auto* pictures = object ? object->GetComponent<UIMultiImage>() : nullptr;
    if (!image || !pictures) continue;
    // A language that the template has no picture for keeps the one it has.
    if (auto sprite = pictures->GetSpriteByName(language)) image->sprite = std::move(sprite);
  }
}

void UIDownloadRewardsView::SetTotalAbSize(int64_t size) {
  if (!waiting_download_rewards) return;
  // The comparison is strict: 9,999,999 bytes keep the view hidden and 10,000,000 show it.
  needShowTapReward = size > kShowAbove;
  waiting_download_rewards->sceneObject().SetActive(needShowTapReward);
  ShowTotalPanel(false);
}

void UIDownloadRewardsView::ShowTotalPanel(bool shown) const {
  if (!txt_totalCoin) return;
  // The panel is the parent of the total's text, so moving the text in the template changes what
  // is shown and hidden here.
  if (Transform* panel = txt_totalCoin->transform().parent()) panel->sceneObject().SetActive(shown);
}

void UIDownloadRewardsView::OnCoinsTap() {
  PlayTapAnimation();
  // Both ends are included, which gives 15 equally likely values; only 14 wins big, so the chance
  // is one in 15.
  const int roll = std::uniform_int_distribution<int>(0, 14)(addCoinRandom);
  ShowTotalPanel(true);

  const int totalBefore = totalCoins;
  // The total before the tap decides. At 499,000 an ordinary tap adds 1,200 and gives 500,200;
  // each tap after that adds 1, whatever the roll.
  const int added = totalBefore >= kRichUntil ? 1 : roll == 14 ? kBigWin : kCoins;
  totalCoins += added;
  // Saved before the effect is looked at, so a template without the effect still keeps the coins.
  engine::Preferences::SetInt(AppConst::SP_WAITING_DOWNLOAD_REWARD_COINS, totalCoins);
  if (!_addcoin) return;
  ShowCoinEffect(totalBefore, added);
  if (txt_totalCoin) txt_totalCoin->text = base::Format("+{0:N0}", totalCoins);
}

void UIDownloadRewardsView::PlayTapAnimation() const {
  if (!tapAnimation) return;
  engine::AnimationState& state = *tapAnimation->animationState();
  // A template without the animation keeps its graphic still rather than failing the tap.
  if (!state.animations.contains(starting_animation)) return;
  // Clearing the tracks and the pose lets a quick second tap start the animation from its
  // beginning instead of from where the first one stood.
  state.ClearTracks();
  tapAnimation->skeleton()->SetToSetupPose();
  state.SetAnimation(0, starting_animation, false);
  state.Update(0);
}

void UIDownloadRewardsView::ShowCoinEffect(int64_t totalBefore, int added) {
  SceneObject* copy = FindUsableObject(poolKey);
  // Taps less than a second apart find the earlier copies still active, and so the pool grows
  // here.
  if (!copy) copy = &AddObject(poolKey, *_addcoin);
  UseObject(*copy, {0, 0, 0}, {0, 0, 0});
  copy->transform().SetParent(trans_addcoin_p.get());
  copy->SetActive(true);
  // Scale and local position are relative to the parent, so they are set after it.
  copy->transform().localScale = {1, 1, 1};
  copy->transform().SetLocalPosition({0, 0, 0});

  if (Transform* amounts = copy->transform().Find("Text"); amounts && amounts->childCount() > 0) {
    const auto show = [&](const char* name, bool shown) {
      if (Transform* child = amounts->Find(name)) child->sceneObject().SetActive(shown);
    };
    // A reused copy still has the amount of its last use switched on, so all three are set each
    // time. The conditions exclude one another: a total of 500,000 or more makes `added` 1, which
    // matches neither of the other two.
    show("coin_1", totalBefore >= kRichUntil);
    show("coin_1200", added == kCoins);
    show("coin_12000", added == kBigWin);
  }
  StartRoutine(CollectObjectDelay(copy, 1));
}

}  // namespace shell
