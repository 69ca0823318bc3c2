/*
 * Keeps copies of scene objects by key so that an effect can reuse one instead of creating its
 * own. A caller looks for a hidden copy, adds one when there is none, then places and activates
 * it; hiding it later, at once or through the delayed routine, is all that returns it. A list
 * therefore grows to the number of copies needed at the same time and shrinks only when its key is
 * cleared.
 */
#include "engine/content/instantiate.h"
#include "shell/launch/download_rewards_view.h"

namespace shell {

using engine::SceneObject;

// Makes a new copy even when a free one exists; reuse needs a call to `FindUsableObject` first.
SceneObject& UIDownloadRewardsView::CreateObject(const std::string& key, SceneObject& original,
                                                 engine::Vector3 position, engine::Vector3 rotation) {
  SceneObject& copy = AddObject(key, original);
  UseObject(copy, position, rotation);
  return copy;
}

SceneObject* UIDownloadRewardsView::FindUsableObject(const std::string& key) const {
  const auto pooled = objCache.find(key);
  if (pooled == objCache.end()) return nullptr;
  for (const Handle<SceneObject>& copy : pooled->second) {
    // An entry whose handle has become empty is passed over, not erased.
    if (copy && !copy->activeInHierarchy()) return copy.get();
  }
  return nullptr;
}

SceneObject& UIDownloadRewardsView::AddObject(const std::string& key, SceneObject& original) {
  SceneObject& copy = engine::Instantiate(original, nullptr);
  objCache[key].emplace_back(copy);
  return copy;
}

void UIDownloadRewardsView::UseObject(SceneObject& object, engine::Vector3 position, engine::Vector3 rotation) {
  object.transform().SetPosition(position);
  object.transform().SetLocalEulerAngles(rotation);
  object.SetActive(true);
}

engine::Routine UIDownloadRewardsView::CollectObjectDelay(Handle<SceneObject> object, double seconds) {
  co_await engine::Seconds{seconds};
  // The object may be destroyed during the wait, so the handle is tested only after it.
  if (object) CollectObject(*object);
}

void UIDownloadRewardsView::Clear(const std::string& key) {
  const auto pooled = objCache.find(key);
  if (pooled == objCache.end()) return;
  for (const Handle<SceneObject>& copy : pooled->second) {
    if (copy) copy->Destroy();
  }
  objCache.erase(pooled);
}

}  // namespace shell
