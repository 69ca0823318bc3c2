// Shows an effect afresh each time its object is enabled: the trails below it forget where they have been, without a
// streak from where the effect last was, and the skeletal graphics below it start again from their setup pose.
// Particle systems are collected but left as they are. Disabling the object clears the trails.
#pragma once

#include <map>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/routine.h"
#include "engine/ui/skeletal_graphic.h"

namespace shell {

// What the trail renderer's binding adds.
struct TrainRendererExtensions {
  // Runs `ResetTrail` on `instance`.
  static void Reset(engine::TrailRenderer& trail, engine::Component& instance, float trailTime);
  // Draws no trail for the rest of the frame, then takes `trailTime` seconds again.
  static engine::Routine ResetTrail(engine::Handle<engine::TrailRenderer> trail, float trailTime);
};

class ResetEffect final : public engine::Component {
 public:
  // Clears each trail and resets it to its time at creation; clears each skeletal graphic and initialises it anew.
  void ResetAll();

  // Below the object, inactive ones included, as they were at creation.
  std::vector<engine::Handle<engine::TrailRenderer>> trailRenderers;
  std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;
  std::vector<engine::Handle<engine::SkeletalGraphic>> skeletonGraphics;

 private:
  void OnCreate() override;
  void OnEnable() override { ResetAll(); }
  void OnDisable() override;

  std::map<const engine::TrailRenderer*, float> _cacheTime;  // Each trail's seconds at creation.
};

}  // namespace shell
