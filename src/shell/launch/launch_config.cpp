/*
 * Turns the loading tip on a countdown and applies the player's stored level and sound settings to
 * the launch screen. The frame update moves only `tipIndex`; whoever writes the text asks for the
 * current tip, so a new tip appears with the next such request. The backgrounds must be known,
 * from the template or from the lookup, before one is chosen.
 */
#include "shell/launch/launch_config.h"

#include "engine/audio/audio_source.h"
#include "engine/system/preferences.h"
#include "engine/system/time.h"
#include "shell/core/app_const.h"

namespace shell {
namespace {

using engine::Preferences;
using engine::SceneObject;

void Show(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void LaunchConfig::OnCreate() {
  tipCountDown = static_cast<float>(tipsInterval);
  tipsRnd.seed(std::random_device()());
}

void LaunchConfig::Update() {
  tipCountDown -= engine::Time::deltaTime();
  if (tipCountDown > 0) return;
  // The countdown restarts from the full interval, so the time by which a long frame overshot is
  // dropped and one frame turns at most one tip.
  tipCountDown = static_cast<float>(tipsInterval);
  NextTip();
}

void LaunchConfig::NextTip() {
  // The loop below draws until the index differs, and with a single tip it would never end.
  if (TipsArr.size() < 2) return;
  std::uniform_int_distribution<int> pick(0, static_cast<int>(TipsArr.size()) - 1);
  const int current = tipIndex;
  do {
    tipIndex = pick(tipsRnd);
  } while (tipIndex == current);
}

void LaunchConfig::InitUI() {
  const auto find = [this](Handle<SceneObject>& held, const char* path) {
    // A part that the template has already set is kept, even if the path would find another.
    if (held) return;
    if (engine::Transform* found = transform().Find(path)) held = &found->sceneObject();
  };
  find(_bgDef, "board/launch_idle/bg");
  find(_bgAct, "board/launch_idle/bg_act");
  find(_effectTitle, "board/launch_idle/title_holder");
}

void LaunchConfig::InitLaunchBg() {
  const int level = Preferences::GetInt(AppConst::SP_LEVEL, 1);
  // With the default limit of 20, level 20 still sees the default background and level 21 the
  // alternative.
  const bool isDefault = defBgLevel >= level;
  Show(_bgDef, isDefault);
  Show(_bgAct, !isDefault);
  if (isDefault) Show(_effectTitle, true);
}

std::string LaunchConfig::AcquireLoadingTips() const {
  if (TipsArr.empty()) return kWelcomeTip;
  // A template may set an index that its own list does not reach.
  const auto count = static_cast<int>(TipsArr.size());
  // Wraps in both directions: with five tips, index 7 gives 2, and index -1 gives (-1 + 5) % 5 =
  // 4, the last tip.
  return TipsArr[static_cast<size_t>((tipIndex % count + count) % count)];
}

std::string LaunchConfig::AcquireRandomTips() {
  // Besides giving the fallback, this keeps `size() - 1` below from wrapping round on an empty
  // list.
  if (TipsArr.empty()) return kWelcomeTip;
  std::uniform_int_distribution<size_t> pick(0, TipsArr.size() - 1);
  return TipsArr[pick(tipsRnd)];
}

void LaunchConfig::PlayOpeningSound() {
  if (Preferences::GetInt(AppConst::SP_MUSIC, 1) != 1) return;
  auto* source = sceneObject().GetComponentInChildren<engine::AudioSource>();
  if (!source) return;
  // The stored volume is scaled down, so full music volume plays this sound at 0.8.
  source->volume = Preferences::GetFloat(AppConst::SP_MUSIC_VOLUME, 1) * 0.8F;
  source->Play();
}

}  // namespace shell
