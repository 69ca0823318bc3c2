// The settings of a slot reel, filled in with its template: the symbol pictures, the speeds of a spin and the layout
// of the rows. Speeds are rows per second, accelerations rows per second squared.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"

namespace shell {

enum class LayoutMode {
  THREE = 0,          // Three full rows.
  HALF_ONE_HALF = 1,  // One full row between two half rows; the reel is two symbols high.
};

// What a layout fixes: the number of recycled symbol images, and an offset carried for the layouts.
struct BaseConfig {
  int imageCount = 4;
  float stableOffset = 0;
};

struct CommonReelConfig {
  // The entry of each layout.
  static const std::map<LayoutMode, BaseConfig>& dict();

  // The entry of `mode`.
  BaseConfig basic() const;

  std::vector<std::shared_ptr<engine::Sprite>> Sprites;  // By symbol id, counted from 0.
  float startSpeed = 5;
  float acc_start = 1;
  float minSpeed = 2;  // Where the deceleration ends, and the speed of the bounce back.
  float uniformSpeed = 10;
  int start_middle_index = 0;  // The strip position on the middle row after `Reset`.
  LayoutMode mode = LayoutMode::THREE;
};

}  // namespace shell
