// A named node of the scene that carries components. The scene owns it: a pointer to it or to one of its components is
// good until the end of the frame, and a `Handle` is the way to keep one for longer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"
#include "reflect/type.h"

namespace engine {

class SceneObject final : public reflect::Object {
  struct Key {};

 public:
  // A new active object, at the root of the scene or as the last child of `parent`.
  static SceneObject& Create(std::string name, Transform* parent = nullptr);

  // The root of a tree outside the scene: a template, or a copy while it is being filled. Nothing in it is active, so
  // its components hear no callbacks until `Place` puts it into the scene.
  static std::shared_ptr<SceneObject> CreateDetached(std::string name);
  void Place(Transform* parent);

  // The first active object of this name, or at the end of this path of names; a leading "/" starts at a root.
  static SceneObject* Find(std::string_view path);

  SceneObject(Key, std::string name);
  ~SceneObject() override;

  Transform& transform() const;

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // From the root: "UIRoot/Layers".
  std::string path() const;

  template <std::derived_from<Component> T>
  T& AddComponent() {
    return static_cast<T&>(Attach(std::make_shared<T>()));
  }
  Component& AddComponent(const reflect::Type& type);

  // In the order of adding; the transform is the first.
  const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

  // In these, T may also be an interface that components implement.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  Component* GetComponent(const reflect::Type& type) const;

  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }

  // On this object or the nearest above it.
  template <class T>
  T* GetComponentInParent() const {
    if (T* found = GetComponent<T>()) return found;
    return transform().parent() ? transform().parent()->sceneObject().GetComponentInParent<T>() : nullptr;
  }

  // On this object and those below it, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* component : ComponentsInTree(includeInactive)) {
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    const std::vector<T*> found = GetComponentsInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
  }

  // Calls the described method of this name on every component that has it. Answers whether one had.
  bool SendMessage(std::string_view method, const reflect::Value& argument = {});

  // The object outlasts scene loads, with all that is under it.
  void KeepAcrossScenes() { _kept = true; }

  // Destroys the object and all under it at the end of the frame.
  void Destroy();

  bool HasOwner() const override { return _inScene; }

  std::string name;
  int layer = 0;

 private:
  friend class Transform;
  friend class World;

  // Every walk of the tree recurses, so its depth is bounded.
  static constexpr int kMaxDepth = 256;

  Component& Attach(std::shared_ptr<Component> component);
  void Remove(Component& component);
  std::vector<Component*> ComponentsInTree(bool includeInactive) const;
  void CollectComponents(std::vector<Component*>& found, bool includeInactive) const;

  void MoveUnder(Transform* parent);
  void Link(Transform* parent);
  void Unlink();
  int Height() const;

  void RefreshActivity();
  void UpdateFlags(std::vector<std::shared_ptr<Component>>& affected);

  void NotifyDestruction();
  void Dismantle();

  std::vector<std::shared_ptr<Component>> _components;
  std::vector<std::shared_ptr<SceneObject>> _ownedChildren;
  std::string _scene;  // Counts for a root only.
  bool _isSceneRoot = false;
  bool _inScene = false;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _kept = false;
  bool _ending = false;
};

}  // namespace engine
