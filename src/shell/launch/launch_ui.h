// The launch screen's controller: it binds the parts of the template "UILaunch" under the launch layer when it is
// made, and the update check and the game drive them: the bar and its marker, the tip and download text, the cached
// background, the contact button, the coin view and the Facebook panel. Every part may be missing from the template;
// what would act on it then does nothing. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "shell/core/singleton.h"

namespace shell {

class LaunchConfig;
class UIDownloadRewardsView;
class UIProgressBar;

class LaunchUI final : public Singleton<LaunchUI> {
 public:
  static constexpr const char* kLaunchLayerPath = "UIRoot/Layers/LaunchLayer";

  void Init() override;
  // Hides the launch layer; a relaunch shows the same screen again.
  void Dispose() override;

  // The background that a past run left in the persistent folder, over the template's pictures.
  void LoadLaunchImgAsync();

  void SetProgress(float progress);
  // The bytes that the update check is about to download.
  void SetTotalAbSize(int64_t size);
  // Places the marker and writes the text for a bar that stands at `progress`.
  void UpdateTextProgress(float progress);
  std::string GetLoadingTips() const;
  void SetLoadingDone() { _mIsLoadingDone = true; }
  bool IsLoadingDone() const { return _mIsLoadingDone; }

  engine::Transform* GetFacebookTrans() const;
  engine::Transform* GetLaunchLayer() const;
  void ShowFacebook();
  // The contact button's handler: opens the help desk's questions for this player.
  void OnContactUsClick();

  UIDownloadRewardsView* rewardsView() const;
  int64_t totalSize() const { return _mTotalSize; }

  // The development server chooser's (server_chooser.cpp): shows it, and ends when its list is shown.
  engine::Routine ShowServerListUI();

  bool IsReCheck = false;
  bool IsServerConfigLoaded = false;
  std::string ServerResURL;  // The asset-server base chosen in the chooser, ending with "/"; empty until then.

 private:
  void BindParts();
  bool ShowBackground(const std::string& file, bool isAstc);
  void ShowText(const std::string& text);

  Handle<engine::SceneObject> _launchUIRoot;
  Handle<engine::SceneObject> _launchObject;
  Handle<engine::SceneObject> _loadingObject;
  Handle<engine::SceneObject> _facebookObject;
  Handle<engine::SceneObject> _slideObject;
  Handle<engine::SceneObject> _textObject;
  Handle<UIProgressBar> _slider;
  Handle<engine::Text> _launchText;
  Handle<engine::Transform> _loadingEffect;
  Handle<LaunchConfig> _launchConfig;
  Handle<engine::Image> _launchBgImg;
  Handle<engine::Image> _launchBgImg2;
  Handle<UIDownloadRewardsView> _rewardsView;
  bool _mIsLoadingDone = false;
  int64_t _mTotalSize = 0;  // Thousands of bytes; 0 when unknown or at most 1000 bytes.
};

}  // namespace shell
