// The settings of a bonus reel, filled in with its template. The scripts' reel logic reads them by name; the
// component only keeps them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "shell/ui/theme_configs.h"

namespace shell {

class BonusReelConfig final : public engine::Component {
 public:
  // Null for a name that `symbolList` does not hold.
  std::shared_ptr<engine::SceneObject> GetPrefabByName(const std::string& name) const;

  bool Horizontal = false;
  std::map<std::string, std::shared_ptr<engine::SceneObject>> symbolList;  // Templates by symbol name.
  int32_t ReelCounts = 0;
  float ReelSize = 20;
  std::vector<engine::Handle<engine::SceneObject>> Reels;
  int32_t UpperReelCount = 1;
  int32_t BelowReelCount = 1;
  float DelayBeforeSpin = 0;
  float DisUpBounce = 0;
  float TimeUpBonuce = 0;
  float TimeSpeedUp = 0.5F;
  float TimeConstantRotate = 2;
  float MaxSpeed = 100;
  float DisDownBonuce = 0;
  float TimeSpeedDown = 6;
  int32_t FinishRollCount = 1;
  float TeaseResetDelay = 0;
  int32_t FontDigits = 5;
  StopType ReelStopType = StopType::Normal;
};

}  // namespace shell
