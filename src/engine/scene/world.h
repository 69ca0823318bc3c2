// All that is in the loaded scenes. It is a slot.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class World {
 public:
  const std::vector<std::shared_ptr<SceneObject>>& roots() const { return _roots; }

  // The components of this type on active objects, in the order of the tree.
  template <class T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> found;
    for (const auto& root : _roots) {
      for (T* component : root->GetComponentsInChildren<T>()) found.push_back(component);
    }
    return found;
  }

  template <class T>
  T* FindComponent() const {
    const std::vector<T*> found = FindComponents<T>();
    return found.empty() ? nullptr : found.front();
  }

  // Delivers a message from the device's side. One that finds no receiver is logged.
  void SendMessage(std::string_view objectName, std::string_view method, const reflect::Value& argument);

  // At the end of the frame: a single load destroys all that is not kept across scenes; then `populate` makes the
  // scene's objects, and every running component hears `OnLevelLoaded`.
  void LoadScene(std::string name, LoadSceneMode mode, std::function<void()> populate);

  // Destroys, at the end of the frame, the roots that came with this scene.
  void UnloadScene(const std::string& name);

  bool IsSceneLoaded(const std::string& name) const;
  const std::string& activeScene() const { return _activeScene; }
  double timeSinceSceneLoad() const;

 private:
  friend class Component;
  friend class Player;
  friend class SceneObject;

  struct SceneLoad {
    std::string name;
    LoadSceneMode mode;
    std::function<void()> populate;
  };

  void AddRoot(std::shared_ptr<SceneObject> root);
  void RemoveRoot(const SceneObject& root);
  void DestroyLater(SceneObject& object) { _doomedObjects.push_back(Share(object)); }
  void DestroyLater(Component& component) { _doomedComponents.push_back(Share(component)); }

  void Broadcast(const std::function<void(Component&)>& callback);
  void FinishFrame();
  void DestroyDoomed();
  void Load(const SceneLoad& load);
  void DestroyUnlessKept(SceneObject& root);
  void Clear();

  std::vector<std::shared_ptr<SceneObject>> _roots;
  std::vector<std::shared_ptr<SceneObject>> _doomedObjects;
  std::vector<std::shared_ptr<Component>> _doomedComponents;
  std::vector<SceneLoad> _pendingLoads;
  std::string _activeScene = "Launch";
  std::string _receivingScene = _activeScene;  // The one that new roots belong to.
  std::vector<std::string> _loadedScenes = {_activeScene};
  double _sceneLoadTime = 0;
};

}  // namespace engine
