/*
 * Registers the launch screen's controller and its components with the reflection registry, tying
 * text names to C++ members. DescribeLaunchScreen is the way in and passes one registry to both
 * helpers. The names are plain strings beside the member pointers, so renaming a C++ member leaves
 * the registered name as it was, and code that looks a member up by its text name depends on that
 * string. A Doc call describes the entry just before it, or the type when it comes first.
 */
#include "shell/core/describe_manager.h"
#include "shell/launch/download_rewards_view.h"
#include "shell/launch/launch_config.h"
#include "shell/launch/launch_ui.h"
#include "shell/launch/progress_bar.h"
#include "shell/types.h"

namespace shell {
namespace {

// The chooser's two members, ServerResURL and ShowServerListUI, are added to this type by
// DescribeServerChooser and are not repeated here. IsReCheck and IsServerConfigLoaded are bound
// straight to the data members, while rewardsView goes through its getter.
void DescribeController(reflect::Registry& types) {
  DescribeManager<LaunchUI>(types, "AssetBundles.LaunchUI",
                            "The launch screen: its bar, text, background, contact button and coin view.")
      .Method("LoadLaunchImgAsync", &LaunchUI::LoadLaunchImgAsync)
      .Doc("Shows the background cached in the persistent folder, when there is one.")
      .Method("SetProgress", &LaunchUI::SetProgress, "progress")
      .Doc("From 0 to 1; the bar runs up to it.")
      .Method("SetTotalAbSize", &LaunchUI::SetTotalAbSize, "size")
      .Doc("In bytes.")
      .Method("UpdateTextProgress", &LaunchUI::UpdateTextProgress, "progress")
      .Method("SetLoadingDone", &LaunchUI::SetLoadingDone)
      .Method("IsLoadingDone", &LaunchUI::IsLoadingDone)
      .Doc("Whether the bar has reached 1.")
      .Method("GetFacebookTrans", &LaunchUI::GetFacebookTrans)
      .Method("GetLaunchLayer", &LaunchUI::GetLaunchLayer)
      .Method("ShowFacebook", &LaunchUI::ShowFacebook)
      .Doc("Hides the loading panel and shows the Facebook panel.")
      .Property("rewardsView", &LaunchUI::rewardsView)
      .Property("IsReCheck", &LaunchUI::IsReCheck)
      .Property("IsServerConfigLoaded", &LaunchUI::IsServerConfigLoaded);
}

// The bar's target and its pending flag are bound to getters alone. A new target has to go through
// SetValue, which limits it and raises the flag; a target changed without the flag would leave
// Update idle.
void DescribeViews(reflect::Registry& types) {
  types.Component<UIProgressBar>("SlotGameEngine.UIProgressBar")
      .Doc("A filled image that runs up to its value at `speed` a second.")
      .Field("speed", &UIProgressBar::speed)
      .Field("instanceList", &UIProgressBar::instanceList)
      .Property("slider", &UIProgressBar::slider)
      .Property("targetValue", &UIProgressBar::targetValue)
      .Property("needChange", &UIProgressBar::needChange)
      .Method("ResetValue", &UIProgressBar::ResetValue)
      .Method("SetValue", &UIProgressBar::SetValue, "value")
      .Method("testValue", &UIProgressBar::testValue);

  // Two settings are registered twice under names that differ in their capitals: defBgLevel and
  // tipsInterval as the bare fields, DefBgLevel and TipsInterval as getter and setter pairs. Keep
  // both spellings apart when editing, since each is a separate entry.
  types.Component<LaunchConfig>("LaunchConfig")
      .Doc("The launch screen's tips, background by level and opening music.")
      .Field("defBgLevel", &LaunchConfig::defBgLevel)
      .Field("tipsInterval", &LaunchConfig::tipsInterval)
      .Doc("Seconds.")
      .Field("_bgDef", &LaunchConfig::_bgDef)
      .Field("_bgAct", &LaunchConfig::_bgAct)
      .Field("_effectTitle", &LaunchConfig::_effectTitle)
      .Field("tipIndex", &LaunchConfig::tipIndex)
      .Field("TipsArr", &LaunchConfig::TipsArr)
      .Property("tipCountDown", &LaunchConfig::tipCountDown)
      .Property("DefBgLevel", &LaunchConfig::DefBgLevel, &LaunchConfig::SetDefBgLevel)
      .Property("TipsInterval", &LaunchConfig::TipsInterval, &LaunchConfig::SetTipsInterval)
      .Method("InitUI", &LaunchConfig::InitUI)
      .Method("InitLaunchBg", &LaunchConfig::InitLaunchBg)
      .Method("AcquireLoadingTips", &LaunchConfig::AcquireLoadingTips)
      .Method("AcquireRandomTips", &LaunchConfig::AcquireRandomTips)
      .Method("PlayOpeningSound", &LaunchConfig::PlayOpeningSound);

  using View = UIDownloadRewardsView;
  // Parameter names are given as one text, separated by commas, in the order of the C++
  // parameters; reorder them together. UseObject and CollectObject are registered as static, so
  // they take the object to work on as an argument and need no view.
  types.Component<View>("Pavex.UIDownloadRewardsView")
      .Doc("Coins for tapping while a large download runs, kept in \"waiting_download_reward_coins\".")
      .Constant("poolKey", View::poolKey)
      .Constant("starting_animation", View::starting_animation)
      .Property("objCache", &View::objCache)
      .Property("waiting_download_rewards", &View::waiting_download_rewards)
      .Property("_addcoin", &View::_addcoin)
      .Property("trans_addcoin_p", &View::trans_addcoin_p)
      .Property("txt_totalCoin", &View::txt_totalCoin)
      .Property("tapAnimation", &View::tapAnimation)
      .Property("needShowTapReward", &View::needShowTapReward)
      .Property("totalCoins", &View::totalCoins)
      .Method("SetTotalAbSize", &View::SetTotalAbSize, "size")
      .Doc("In bytes; more than 9,999,999 show the view.")
      .Method("OnCoinsTap", &View::OnCoinsTap)
      .Method("CreateObject", &View::CreateObject, "key, original, position, rotation")
      .Method("FindUsableObject", &View::FindUsableObject, "key")
      .Method("AddObject", &View::AddObject, "key, original")
      .StaticMethod("UseObject", &View::UseObject, "object, position, rotation")
      .StaticMethod("CollectObject", &View::CollectObject, "object")
      .Method("CollectObjectDelay", &View::CollectObjectDelay, "object, seconds")
      .Method("Clear", &View::Clear, "key");
}

}  // namespace

// The helpers have internal linkage, so a new launch screen type is reached from outside only
// through this function.
void DescribeLaunchScreen(reflect::Registry& types) {
  DescribeController(types);
  DescribeViews(types);
}

}  // namespace shell
