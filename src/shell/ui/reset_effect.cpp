#include "shell/ui/reset_effect.h"

#include "engine/scene/scene_object.h"

namespace shell {
namespace {

template <class T>
std::vector<engine::Handle<T>> Below(const engine::SceneObject& object) {
  std::vector<engine::Handle<T>> found;
  for (T* each : object.GetComponentsInChildren<T>(true)) found.emplace_back(each);
  return found;
}

}  // namespace

void TrainRendererExtensions::Reset(engine::TrailRenderer& trail, engine::Component& instance, float trailTime) {
  instance.StartRoutine(ResetTrail(trail, trailTime));
}

engine::Routine TrainRendererExtensions::ResetTrail(engine::Handle<engine::TrailRenderer> trail, float trailTime) {
  if (trail) trail->time = -1;
  co_await engine::EndOfFrame{};
  if (trail) trail->time = trailTime;
}

void ResetEffect::OnCreate() {
  trailRenderers = Below<engine::TrailRenderer>(sceneObject());
  particleSystems = Below<engine::ParticleSystem>(sceneObject());
  skeletonGraphics = Below<engine::SkeletalGraphic>(sceneObject());
  for (const auto& trail : trailRenderers) _cacheTime[trail.get()] = trail->time;
}

void ResetEffect::ResetAll() {
  for (const auto& trail : trailRenderers) {
    if (!trail) continue;
    trail->Clear();
    TrainRendererExtensions::Reset(*trail, *this, _cacheTime[trail.get()]);
  }
  for (const auto& graphic : skeletonGraphics) {
    if (!graphic) continue;
    graphic->Clear();
    graphic->Initialize(true);
  }
}

void ResetEffect::OnDisable() {
  for (const auto& trail : trailRenderers) {
    if (trail) trail->Clear();
  }
}

}  // namespace shell
