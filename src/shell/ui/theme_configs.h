// The records of a slot theme's data: what a symbol looks like, which effect plays where and for how long, and which
// popup template a theme opens. Designers fill them in; the game's scripts give the keys and numbers their meaning.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace shell {

// How a reel comes to a stop.
enum class StopType { Normal, DownTease, RandomTease };

enum class EffectType {
  SpineAnimation,   // A skeletal animation.
  EngineEffect,     // An effect template.
  EngineAnimation,  // An animation clip.
};

// Where on the board an effect is drawn, from the lowest layer up.
enum class EffectLayer {
  OnBoard_Layer,
  OnSymbol_Layer,
  Board_Effect_Layer1,
  Board_Effect_Layer2,
  Board_Top_Effect_Layer1,
  Board_Top_Effect_Layer2,
  Just_Above_All_Board_Layer,
  Above_All_Board_Layer,
  UI_Top_Layer,
};

struct SymbolConfig {
  std::shared_ptr<engine::Sprite> sprite;
};

struct EffectConfig {
  std::string name;
  int32_t index = 0;  // Its place in its list.
  EffectType type = EffectType::SpineAnimation;
  EffectLayer layer = EffectLayer::OnBoard_Layer;
  std::shared_ptr<engine::SceneObject> prefab;  // A template.
  std::shared_ptr<engine::AnimationClip> clip;
  float duration = 0;  // Seconds.
};

struct PopupUIConfig {
  std::string path;  // Of the popup's template.
  float textAnimationTime = 1;
  int32_t kbmLimit = 11;
};

}  // namespace shell
