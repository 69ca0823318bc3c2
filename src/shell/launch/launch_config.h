// What the launch screen's own object decides: which loading tip shows (a new one every `tipsInterval` seconds),
// which background suits the player's level, and the opening music. The template may set every field. Main thread
// only.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace shell {

using engine::Handle;

class LaunchConfig final : public engine::Component {
 public:
  static constexpr const char* kWelcomeTip = "Welcome to Plenvo!";

  // Finds the backgrounds and the title effect that the template did not name.
  void InitUI();
  // Shows the default background up to level `defBgLevel`, the alternative one above it.
  void InitLaunchBg();
  // The current tip; the welcome text when there are none.
  std::string AcquireLoadingTips() const;
  std::string AcquireRandomTips();
  // When music is on, the first sound below this object plays at the music volume.
  void PlayOpeningSound();

  int DefBgLevel() const { return defBgLevel; }
  void SetDefBgLevel(int level) { defBgLevel = level; }
  int TipsInterval() const { return tipsInterval; }
  void SetTipsInterval(int seconds) { tipsInterval = seconds; }

  int defBgLevel = 20;   // The highest player level that sees the default background.
  int tipsInterval = 3;  // Seconds between tips.
  Handle<engine::SceneObject> _bgDef;
  Handle<engine::SceneObject> _bgAct;
  Handle<engine::SceneObject> _effectTitle;
  int tipIndex = 0;
  float tipCountDown = 0;  // Seconds to the next tip.
  std::vector<std::string> TipsArr = {kWelcomeTip, "Level up to unlock more slot themes!",
                                      "Join Ulmera and play with others!", "Go on an adventure in Serrow!",
                                      "Collect stamps to win coins!"};

 private:
  void OnCreate() override;
  void OnFirstFrame() override { PlayOpeningSound(); }
  void Update() override;

  // With fewer than two tips there is no other to turn to, so the tip stays.
  void NextTip();

  std::mt19937 tipsRnd;
};

}  // namespace shell
