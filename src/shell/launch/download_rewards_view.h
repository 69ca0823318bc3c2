// The coin view of the launch screen: while a large download runs, each tap on its coin button adds coins to a total
// that the game pays out later, kept in the preference "waiting_download_reward_coins", and plays a coin effect from
// a small pool of copies. Every part it looks for may be missing from the template; that part is then left out. Main
// thread only.
#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/skeletal_graphic.h"
#include "engine/ui/text/text.h"

namespace shell {

using engine::Handle;

class UIDownloadRewardsView final : public engine::Component {
 public:
  static constexpr const char* poolKey = "download_reward_coins";
  static constexpr const char* starting_animation = "click";
  // Downloads of more bytes than this show the view.
  static constexpr int64_t kShowAbove = 9'999'999;

  void SetTotalAbSize(int64_t size);
  void OnCoinsTap();

  // The pool of effect copies, by key. A copy is free while it is not active in the hierarchy.
  engine::SceneObject& CreateObject(const std::string& key, engine::SceneObject& original, engine::Vector3 position,
                                    engine::Vector3 rotation);
  engine::SceneObject* FindUsableObject(const std::string& key) const;
  engine::SceneObject& AddObject(const std::string& key, engine::SceneObject& original);
  static void UseObject(engine::SceneObject& object, engine::Vector3 position, engine::Vector3 rotation);
  static void CollectObject(engine::SceneObject& object) { object.SetActive(false); }
  engine::Routine CollectObjectDelay(Handle<engine::SceneObject> object, double seconds);
  void Clear(const std::string& key);

  std::map<std::string, std::vector<Handle<engine::SceneObject>>> objCache;
  Handle<engine::Transform> waiting_download_rewards;
  Handle<engine::SceneObject> _addcoin;
  Handle<engine::Transform> trans_addcoin_p;
  Handle<engine::Text> txt_totalCoin;
  Handle<engine::SkeletalGraphic> tapAnimation;
  bool needShowTapReward = false;
  int totalCoins = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override { Clear(poolKey); }

  void ShowTotalPanel(bool shown) const;
  void PlayTapAnimation() const;
  void ShowCoinEffect(int64_t totalBefore, int added);

  std::mt19937 addCoinRandom;
};

}  // namespace shell
