/*
 * Owns the root objects and puts off destruction and scene loads until `FinishFrame`, so that the
 * tree is not torn down in the middle of a frame. Doomed things go first, then the pending loads
 * in the order of the requests. `_receivingScene` labels each new root, and `UnloadScene` later
 * goes by that label.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace engine {

void World::SendMessage(std::string_view objectName, std::string_view method, const reflect::Value& argument) {
  SceneObject* object = SceneObject::Find(objectName);
  if (!object || !object->SendMessage(method, argument)) {
    Log::Error(base::Format("The message \"{0}\" to \"{1}\" found no receiver", method, objectName));
  }
}

void World::LoadScene(std::string name, LoadSceneMode mode, std::function<void()> populate) {
  _pendingLoads.push_back({std::move(name), mode, std::move(populate)});
}

void World::UnloadScene(const std::string& name) {
  // Walks a copy, because rescuing kept children changes the roots.
  for (const auto& root : std::vector(_roots)) {
    if (root->_scene == name) DestroyUnlessKept(*root);
  }
  // The copied name stays intact even if `name` refers to an element of the list being erased.
  std::erase(_loadedScenes, std::string(name));
}

bool World::IsSceneLoaded(const std::string& name) const { return std::ranges::count(_loadedScenes, name) > 0; }

double World::timeSinceSceneLoad() const { return Time::time() - _sceneLoadTime; }

void World::AddRoot(std::shared_ptr<SceneObject> root) {
  root->_scene = _receivingScene;
  _roots.push_back(std::move(root));
}

void World::RemoveRoot(const SceneObject& root) {
  std::erase_if(_roots, [&](const auto& candidate) { return candidate.get() == &root; });
}

void World::Broadcast(const std::function<void(Component&)>& callback) {
  for (Component* component : FindComponents<Component>()) {
    // Checked at the last moment, since an earlier callback may have stopped this component.
    if (component->isRunning()) Guarded([&] { callback(*component); });
  }
}

void World::FinishFrame() {
  DestroyDoomed();
  // A load requested during these loads lands in the emptied queue and waits for the next frame.
  for (const SceneLoad& load : std::exchange(_pendingLoads, {})) Load(load);
}

void World::DestroyDoomed() {
  // A destruction callback may doom more.
  while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
    for (const auto& component : std::exchange(_doomedComponents, {})) {
      // Something doomed twice is dead by its second turn and is skipped.
      if (component->IsAlive()) component->sceneObject().Remove(*component);
    }
    for (const auto& object : std::exchange(_doomedObjects, {})) {
      if (!object->IsAlive()) continue;
      // The callbacks run while the object is still linked into the tree.
      object->NotifyDestruction();
      object->Unlink();
      object->Dismantle();
    }
  }
}

void World::Load(const SceneLoad& load) {
  if (load.mode == LoadSceneMode::Single) {
    for (const auto& root : std::vector(_roots)) DestroyUnlessKept(*root);
    // The old scene must be gone before `populate` builds the new one.
    DestroyDoomed();
    _loadedScenes.clear();
    _activeScene = load.name;
    _sceneLoadTime = Time::time();
  }
  _loadedScenes.push_back(load.name);
  _receivingScene = load.name;
  Guarded(load.populate);
  // Roots made later belong to the active scene, even after an additive load.
  _receivingScene = _activeScene;
  Broadcast([](Component& component) { component.OnLevelLoaded(); });
}

void World::DestroyUnlessKept(SceneObject& root) {
  if (root._kept) return;
  // What is kept further down outlives its parents as a root of its own.
  const std::function<void(const Transform&)> rescue = [&](const Transform& parent) {
    for (Transform* child : std::vector(parent.children())) {
      // A kept child takes its whole subtree along, so there is no need to descend into it.
      child->sceneObject()._kept ? child->SetParent(nullptr, true) : rescue(*child);
    }
  };
  rescue(root.transform());
  root.Destroy();
}

void World::Clear() {
  // A destruction callback may call a manager back to life, so this takes rounds; the last is without callbacks.
  constexpr int kRounds = 8;
  for (int round = 0; round < kRounds && !_roots.empty(); ++round) {
    _doomedObjects.insert(_doomedObjects.end(), _roots.rbegin(), _roots.rend());
    DestroyDoomed();
  }
  // Drops whatever is still there after the last round.
  _roots.clear();
  _pendingLoads.clear();
}

}  // namespace engine
