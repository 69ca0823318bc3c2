// The lit spotlight of a tutorial overlay: it widens or narrows the hole that the overlay's material cuts (the
// material's "_Silder", its size) smoothly towards `diameter`, places its centre ("_Center") and tells whether the
// pointer is inside it. Positions are in units of the 720 x 1465 reference canvas, from the screen's centre.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace shell {

class NewGuide final : public engine::Component {
 public:
  static constexpr float kReferenceWidth = 720;
  static constexpr float kReferenceHeight = 1465;
  static constexpr float kSmoothTime = 0.15F;  // Seconds.

  NewGuide();

  // Starts the size moving towards `size`.
  void SetDiameter(float size);
  void SetStart(bool flag);
  void SetCenter(engine::Vector3 position);
  // Whether the pointer is within `effectiveaAea` of the centre.
  bool DetectionRange() const;

  std::shared_ptr<engine::Material> material;
  float diameter = 0;  // The size to reach.
  float current = 0;   // The size shown.
  engine::Vector3 center{0, 0, 0};
  float scale = 1;  // Screen pixels per reference unit.
  bool start = false;
  float effectiveaAea = 0;  // Reference units.
  float yVelocity = 0;      // The size's change, per second.

 private:
  void OnCreate() override;
  void Update() override;
};

}  // namespace shell
