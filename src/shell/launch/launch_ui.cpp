/*
 * Controls the launch screen through handles to parts that it finds by path. `Init` binds the
 * parts, shows the loading panel and connects the tips, the contact button and the coin view.
 * Afterwards the update check feeds it: the total size comes first and is kept in thousands of
 * bytes, and each progress value is then turned into a marker position and a text. A part that the
 * template lacks is skipped, so the launch does not depend on the screen being complete.
 */
#include "shell/launch/launch_ui.h"

#include <cmath>

#include "base/format.h"
#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "shell/launch/download_rewards_view.h"
#include "shell/launch/launch_config.h"
#include "shell/launch/progress_bar.h"

namespace shell {
namespace {

using engine::SceneObject;
using engine::Transform;

constexpr int64_t kBytesPerUnit = 1000;  // The text counts thousands of bytes, as "KB".

// The update check shows its download from 0.1 of the bar to 0.8; past 0.85 only the tip shows. The marker runs along
// the bar's 607 units, centred.
constexpr float kDownloadStart = 0.1F;
constexpr float kDownloadEnd = 0.85F;
constexpr double kDownloadSpan = 0.75;
constexpr float kBarWidth = 607;
constexpr float kMarkerHeight = -10;

SceneObject* Below(const Handle<SceneObject>& root, const char* path) {
  Transform* found = root ? root->transform().Find(path) : nullptr;
  return found ? &found->sceneObject() : nullptr;
}

template <class T>
T* ComponentOf(SceneObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

void Show(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// Binding comes first because everything after it, the cached background included, writes through
// the handles it fills.
void LaunchUI::Init() {
  BindParts();
  LoadLaunchImgAsync();
  if (_slider) _slider->ResetValue();

  Show(_launchUIRoot, true);
  Show(_loadingObject, true);
  Show(_facebookObject, false);
  _mIsLoadingDone = false;
  _mTotalSize = 0;

  if (_launchObject) {
    _launchConfig = _launchObject->GetComponent<LaunchConfig>();
    // A template without the component gets one here, and only then are its parts looked up by
    // path. A component that came with the template keeps the parts it was given.
    if (!_launchConfig) {
      _launchConfig = _launchObject->AddComponent<LaunchConfig>();
      _launchConfig->InitUI();
    }
    _launchConfig->InitLaunchBg();
  }

  if (SceneObject* contact = Below(_launchUIRoot, "UILaunch/board/launch_idle/btnContact")) {
    contact->SetActive(true);
    if (auto* button = contact->GetComponent<engine::Button>()) {
      button->onClick.Clear();
      // A weak reference keeps the button from prolonging the controller's life; a tap after its
      // end does nothing.
      button->onClick.Add([controller = weak_from_this()] {
        if (const auto held = controller.lock()) static_cast<LaunchUI&>(*held).OnContactUsClick();
      });
    }
  }

  if (SceneObject* coins = Below(_launchObject, "board/tap_coins")) {
    _rewardsView = coins->GetOrAddComponent<UIDownloadRewardsView>();
  }
}

void LaunchUI::BindParts() {
  _launchUIRoot = SceneObject::Find(kLaunchLayerPath);
  // Without the layer the remaining handles are not touched, and the methods that use them fall
  // back on their own tests.
  if (!_launchUIRoot) {
    engine::Log::Warning(base::Format("[LaunchUI] There is no launch layer \"{0}\"", kLaunchLayerPath));
    return;
  }
  _launchObject = Below(_launchUIRoot, "UILaunch");
  _loadingObject = Below(_launchUIRoot, "UILaunch/board/loading");
  _facebookObject = Below(_launchUIRoot, "UILaunch/board/facebook");
  _slideObject = Below(_launchUIRoot, "UILaunch/board/loading/progress_bar");
  _textObject = Below(_launchUIRoot, "UILaunch/board/loading/progress_txt");
  _slider = ComponentOf<UIProgressBar>(_slideObject.get());
  _launchText = ComponentOf<engine::Text>(_textObject.get());
  if (SceneObject* marker = Below(_launchUIRoot, "UILaunch/board/loading/progress_bar/progress_effect")) {
    _loadingEffect = marker->transform();
  }
  _launchBgImg = ComponentOf<engine::Image>(Below(_launchUIRoot, "UILaunch/board/launch_idle/bg_act"));
  _launchBgImg2 = ComponentOf<engine::Image>(Below(_launchUIRoot, "UILaunch/board/launch_idle/bg"));
}

UIDownloadRewardsView* LaunchUI::rewardsView() const { return _rewardsView.get(); }

// Only hides the layer; the objects and the handles to them stay.
void LaunchUI::Dispose() { Show(_launchUIRoot, false); }

void LaunchUI::SetProgress(float progress) {
  if (_slider) _slider->SetValue(progress);
}

void LaunchUI::SetTotalAbSize(int64_t size) {
  // At 1,000 bytes or fewer the total becomes 0, which `UpdateTextProgress` reads as having no
  // amounts to show. A size of 25,500,000 gives 25,500 and the text "0 / 25,500KB" below the tip.
  if (size > kBytesPerUnit) {
    _mTotalSize = size / kBytesPerUnit;
    ShowText(base::Format("{0}\n0 / {1:N0}KB", GetLoadingTips(), _mTotalSize));
  } else {
    _mTotalSize = 0;
    ShowText(GetLoadingTips());
  }
  // The coin view gets the size in bytes, because its own limit is in bytes.
  if (_rewardsView) _rewardsView->SetTotalAbSize(size);
}

void LaunchUI::UpdateTextProgress(float progress) {
  // Moves the marker at every value, even when the text stays: 0 puts it at -303.5, 0.5 at 0 and 1
  // at 303.5.
  if (_loadingEffect) _loadingEffect->SetLocalPosition({progress * kBarWidth - kBarWidth / 2, kMarkerHeight, 0});
  // Below the download's part of the bar the text stays as `SetTotalAbSize` left it.
  if (progress < kDownloadStart) return;
  if (progress > kDownloadEnd || _mTotalSize == 0) return ShowText(GetLoadingTips());
  // Maps the bar's 0.1 to 0.85 onto 0 to 1. At 0.5 with a total of 10,000 the share is 0.4 / 0.75
  // = 0.533, and rounding down shows "5,333 / 10,000KB".
  const double share = (static_cast<double>(progress) - 0.1) / kDownloadSpan;
  const auto done = static_cast<int64_t>(std::floor(share * static_cast<double>(_mTotalSize)));
  // The tip is fetched again on each call, so a tip that has turned meanwhile appears with the
  // next progress value.
  ShowText(base::Format("{0}\n{1:N0} / {2:N0}KB", GetLoadingTips(), done, _mTotalSize));
}

std::string LaunchUI::GetLoadingTips() const {
  return _launchConfig ? _launchConfig->AcquireLoadingTips() : LaunchConfig::kWelcomeTip;
}

void LaunchUI::ShowText(const std::string& text) {
  if (_launchText) _launchText->text = text;
}

Transform* LaunchUI::GetFacebookTrans() const { return _facebookObject ? &_facebookObject->transform() : nullptr; }

Transform* LaunchUI::GetLaunchLayer() const { return _launchUIRoot ? &_launchUIRoot->transform() : nullptr; }

void LaunchUI::ShowFacebook() {
  // The two panels take turns: the loading panel goes before the Facebook one appears, and `Init`
  // restores the opposite state.
  Show(_loadingObject, false);
  Show(_facebookObject, true);
}

}  // namespace shell
